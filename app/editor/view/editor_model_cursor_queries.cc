// Read-only questions about the cursors and byte offsets, for embedders and the element.

#include "app/editor/buffer_chars.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "base/fatal.h"

namespace vorn::editor {

using base::sum_tree::Bias;

// A single selection that holds text gives nothing, just as several cursors do. The result is a
// buffer point, not a display point.
std::optional<Point> EditorModel::single_cursor_to_point(const vuvodo::AppContext& cx) const {
  const Buffer& text = buffer(cx);
  if (selections_.size() != 1 || !selections_.front().is_cursor_only(text)) return std::nullopt;
  return resolved_point(text, selections_.front().head());
}

// With several cursors the answer is false even if one of them is at the end.
bool EditorModel::single_cursor_at_buffer_end(const vuvodo::AppContext& cx) const {
  const std::optional<Point> cursor = single_cursor_to_point(cx);
  return cursor && *cursor == buffer_max_point(buffer(cx));
}

bool EditorModel::single_cursor_on_first_row(const vuvodo::AppContext& cx) const {
  if (!single_cursor_to_point(cx)) return false;
  // The buffer point above only proves that there is a lone cursor; the row tested is the display
  // row, which folds can make differ from the buffer's.
  return selections_.front().display_range(display_map(cx), cx).second.row() == 0;
}

std::size_t EditorModel::start_byte_index_of_first_selection(const vuvodo::AppContext& cx) const {
  if (selections_.empty()) base::fatal("At least one selection must exist");
  // The head is read here, not the start: a selection of bytes 0..1 with its head at the end gives
  // 1. The function for the last selection reads the start instead.
  return resolved_byte_offset(buffer(cx), selections_.front().head(),
                              "Selection must be convertable to byte offset");
}

std::size_t EditorModel::start_byte_index_of_last_selection(const vuvodo::AppContext& cx) const {
  if (selections_.empty()) base::fatal("At least one selection must exist");
  return resolved_byte_offset(buffer(cx), selections_.back().start,
                              "Selection must be convertable to byte offset");
}

// Goes from display point to buffer point to bytes, and a failure at either step gives nothing
// rather than a nearby offset.
std::optional<std::size_t> EditorModel::byte_offset_at_point(const vuvodo::AppContext& cx,
                                                             DisplayPoint point) const {
  base::Result<Point> at = display_map(cx).to_buffer_point(cx, point, Bias::Left);
  if (!at) return std::nullopt;
  base::Result<std::size_t> bytes = buffer(cx).to_byte_offset(*at);
  return bytes ? std::optional(*bytes) : std::nullopt;
}

std::optional<std::size_t> EditorModel::start_byte_offset_at_point(const vuvodo::AppContext& cx,
                                                                   DisplayPoint point) const {
  const Buffer& text = buffer(cx);
  base::Result<Point> at = display_map(cx).to_buffer_point(cx, point, Bias::Left);
  if (!at) return std::nullopt;
  // The walk includes the given point, so a point already at a word's start gives that same point.
  // Only the first result is taken.
  base::Result<WordBoundaries> walk = text.word_starts_backward_from_offset_inclusive(*at);
  if (!walk) return std::nullopt;
  std::optional<Point> start = walk->next();
  // The walk can end without finding any word start, which is reported like a failed conversion.
  if (!start) return std::nullopt;
  base::Result<std::size_t> bytes = text.to_byte_offset(*start);
  return bytes ? std::optional(*bytes) : std::nullopt;
}

std::optional<DisplayPoint> EditorModel::display_point_at_byte_offset(
    const vuvodo::AppContext& cx, std::size_t byte_offset) const {
  const Buffer& text = buffer(cx);
  // Bytes become characters first, because buffer points are looked up by character offset. An
  // offset inside a multi-byte character or past the end has no character offset and gives
  // nothing.
  const std::optional<std::size_t> offset = char_offset_for_byte_offset(text, byte_offset);
  if (!offset) return std::nullopt;
  base::Result<DisplayPoint> point = text.point_for_offset(*offset).and_then(
      [&](Point at) { return display_map(cx).to_display_point(cx, at); });
  return point ? std::optional(*point) : std::nullopt;
}

// Counts leading spaces up to the first other character: "  ab" gives (2, false), and a row of
// three spaces gives (3, true). An empty row gives (0, true), and a failed row lookup is returned
// as the error.
base::Result<std::pair<std::uint32_t, bool>> EditorModel::line_indent(const vuvodo::AppContext& cx,
                                                                      std::uint32_t row) const {
  // Display characters already have their tabs expanded to spaces.
  base::Result<DisplayChars> chars =
      display_map(cx).chars_with_styles_at(cx, display_point(row, 0));
  if (!chars) return tl::unexpected(chars.error());
  std::uint32_t columns = 0;
  while (std::optional<StylizedChar> c = chars->next()) {
    if (c->character == U'\n') return std::pair(columns, true);
    if (c->character != U' ') return std::pair(columns, false);
    ++columns;
  }
  // The last row has no line feed to stop at, so running out of characters also means that it is
  // blank.
  return std::pair(columns, true);
}

}  // namespace vorn::editor
