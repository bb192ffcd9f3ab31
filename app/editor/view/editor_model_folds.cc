// Folding the indented blocks around the selections, and unfolding their rows.

#include <algorithm>
#include <cstdint>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "base/fatal.h"

namespace vorn::editor {

using base::sum_tree::Bias;

// Folding walks display rows upwards from the bottom of each selection, works out from indentation
// which rows head a block, and collects those blocks as buffer ranges. One display map update then
// folds them all and notifies its observers; if no block was found, it returns false without an
// update. Unfolding needs no search and passes the full buffer rows of each selection. Neither
// changes the text or the selections.
bool EditorModel::fold(Cx& cx) {
  const Buffer& text = buffer(cx);
  const DisplayMap& map = display_map(cx);
  const DisplayPoint last = map.max_point(cx);
  const auto indent = [&](std::uint32_t row) {
    base::Result<std::pair<std::uint32_t, bool>> measured = line_indent(cx, row);
    if (!measured) base::fatal("a display row in the text should have an indentation");
    return *measured;
  };
  const auto row_end = [&](std::uint32_t row) {
    base::Result<std::uint32_t> length = map.line_len(cx, row);
    if (!length) base::fatal("a display row in the text should have a length");
    return display_point(row, *length);
  };
  const auto to_buffer = [&](DisplayPoint point) {
    base::Result<Point> at = map.to_buffer_point(cx, point, Bias::Left);
    if (!at) base::fatal("a display point in the text should have a buffer point");
    return *at;
  };
  // The block a row heads: from its end to the end of the rows below it that are blank or
  // indented more.
  const auto block_of = [&](std::uint32_t row) -> std::optional<PointRange> {
    const auto [width, blank] = indent(row);
    // A blank row has no indentation to compare, and a folded row already hides its block, so
    // neither can head one.
    if (blank || map.fold_map().is_line_folded(row)) return std::nullopt;
    std::uint32_t next = row + 1;
    while (next <= last.row() && indent(next).second) ++next;
    // Blank rows are skipped first, so the first row with content decides. If it is not indented
    // more than the heading row, there is no block.
    if (next > last.row() || indent(next).first <= width) return std::nullopt;
    std::uint32_t end_row = row;
    for (std::uint32_t below = row + 1; below <= last.row(); ++below) {
      const auto [below_width, below_blank] = indent(below);
      // Blank rows never end the block. With widths 0, 2, blank, 2, 0 the block of row 0 runs to
      // row 3.
      if (!below_blank && below_width <= width) break;
      end_row = below;
    }
    // Starting at the end of the heading row keeps that row visible when the block is folded.
    return PointRange{to_buffer(row_end(row)),
                      to_buffer(end_row == last.row() ? last : row_end(end_row))};
  };

  std::vector<PointRange> ranges;
  for (const Selection& selection : selections_) {
    const auto [tail, head] = selection.display_range(map, cx);
    const std::uint32_t top = std::min(tail.row(), head.row());
    const std::uint32_t bottom = std::max(tail.row(), head.row());
    const std::uint32_t top_buffer_row = resolved_point(text, selection.start).row;
    // The counter is signed and wider than a row, so stepping below row 0 ends the loop instead of
    // wrapping.
    for (std::int64_t row = bottom; row >= 0; --row) {
      const std::optional<PointRange> block = block_of(static_cast<std::uint32_t>(row));
      // Blocks are in buffer rows, so they are compared with the selection's buffer row. One that
      // ends above the selection does not contain it, and the walk goes on.
      if (!block || block->end.row < top_buffer_row) continue;
      ranges.push_back(*block);
      // Rows inside the selection each add their own block. From its top row upwards the first
      // match ends the walk, so only the nearest enclosing block is added.
      if (row <= top) break;
    }
  }
  if (ranges.empty()) return false;
  display_map_.update(cx.app(), [&](DisplayMap& value, vuvodo::ModelContext<DisplayMap>& map_cx) {
    if (!value.fold_map().fold(map_cx.model(buffer_), std::move(ranges))) {
      base::fatal("fold ranges should lie in the text");
    }
    map_cx.notify();
  });
  return true;
}

void EditorModel::unfold(Cx& cx) {
  const Buffer& text = buffer(cx);
  std::vector<PointRange> ranges;
  for (const Selection& selection : selections_) {
    const std::uint32_t first = resolved_point(text, selection.start).row;
    const std::uint32_t last = resolved_point(text, selection.end).row;
    // Reaching from column 0 to the row's end lets a bare cursor unfold anything on its row.
    ranges.push_back({{first, 0}, {last, buffer_row_len(text, last)}});
  }
  display_map_.update(cx.app(), [&](DisplayMap& value, vuvodo::ModelContext<DisplayMap>& map_cx) {
    if (!value.fold_map().unfold(map_cx.model(buffer_), std::move(ranges))) {
      base::fatal("unfold ranges should lie in the text");
    }
    map_cx.notify();
  });
}

}  // namespace vorn::editor
