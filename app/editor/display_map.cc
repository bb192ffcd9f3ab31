/*
 * Converts between display points, whose columns count expanded tabs, and buffer positions, with
 * the fold map's coordinates as the step between. Towards the buffer, collapse_tabs turns a
 * display column into a fold column and the fold map's transforms give the buffer point; towards
 * the display, the fold map goes first and expand_row widens the tabs. Both ways measure the row
 * first, and a stretch without tabs skips the walk over its characters. The constructor's
 * subscription keeps the fold map in step with the buffer, on which all these reads depend.
 */
#include "app/editor/display_map.h"

#include <algorithm>

#include "app/editor/utf8.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"
#include "ui/core/model_context.h"

namespace vorn::editor {

using base::sum_tree::Bias;

std::uint32_t expand_tabs(FoldChars chars, std::uint32_t columns, std::uint32_t tab_size) {
  std::uint32_t x = 0;
  for (std::uint32_t taken = 0; taken < columns; ++taken) {
    std::optional<StylizedChar> c = chars.next();
    if (!c) break;
    // With a tab size of 4, a tab at x = 5 goes to 5 + 4 - 1 = 8 and one at x = 8 goes to 12, so a
    // tab is at least one column wide. The size must not be 0.
    x = c->character == U'\t' ? x + tab_size - x % tab_size : x + 1;
  }
  return x;
}

DisplayChars::DisplayChars(FoldChars fold_chars, std::uint32_t column, std::uint32_t pending_spaces,
                           std::uint32_t tab_size)
    : fold_chars_(std::move(fold_chars)),
      column_(column),
      pending_spaces_(pending_spaces),
      tab_size_(tab_size) {}

std::optional<StylizedChar> DisplayChars::next() {
  if (pending_spaces_ > 0) {
    --pending_spaces_;
    ++column_;
    // Only the first space of a tab carries the tab's style; the rest have the default one.
    return StylizedChar{U' ', {}};
  }
  std::optional<StylizedChar> c = fold_chars_.next();
  if (!c) return std::nullopt;
  if (c->character == U'\t') {
    // The tab itself is returned as the first space, hence the - 1: at column 5 with a tab size of
    // 4, two more spaces follow and column_ ends at 8.
    pending_spaces_ = tab_size_ - column_ % tab_size_ - 1;
    ++column_;
    return StylizedChar{U' ', c->style};
  }
  // Tab stops count from the start of each row, so a newline resets the column.
  column_ = c->character == U'\n' ? 0 : column_ + 1;
  return c;
}

// buffer_ is declared before fold_map_, so the handle is in place when the fold map reads the
// buffer through it. The lower bound of 1 keeps the remainders by tab_size_ from dividing by zero.
DisplayMap::DisplayMap(vuvodo::ModelContext<DisplayMap>& cx, vuvodo::ModelHandle<Buffer> buffer,
                       std::uint32_t tab_size)
    : buffer_(std::move(buffer)),
      fold_map_(buffer_.as_ref(cx)),
      tab_size_(std::max<std::uint32_t>(tab_size, 1)) {
  cx.subscribe(buffer_, [](DisplayMap& self, const Buffer::Event& event,
                           vuvodo::ModelContext<DisplayMap>& cx) {
    // The edits come from the buffer itself, so they always apply.
    if (!self.fold_map_.apply_edits(self.buffer_.as_ref(cx), event.edits)) {
      base::fatal("fold map could not follow a buffer edit");
    }
  });
}

base::Result<FoldChars> DisplayMap::row_chars(const Buffer& buffer, std::uint32_t row) const {
  return fold_map_.chars_with_style_at(buffer, display_point(row, 0));
}

base::Result<TextSummary> DisplayMap::row_summary(const Buffer& buffer, std::uint32_t row,
                                                  std::uint32_t columns) const {
  base::Result<DisplayOffset> start = fold_map_.to_display_offset(buffer, display_point(row, 0));
  if (!start) return tl::unexpected(start.error());
  // The limit is the end of the whole folded text, not of the row: from offset 10 in a text of 12
  // characters, at most 2 are measured.
  const std::size_t end =
      std::min(start->value + columns, fold_map_.transforms().summary().display.chars);
  return fold_map_.text_summary(buffer, *start, DisplayOffset{end});
}

base::Result<std::uint32_t> DisplayMap::expand_row(const Buffer& buffer, std::uint32_t row,
                                                   std::uint32_t columns) const {
  base::Result<TextSummary> summary = row_summary(buffer, row, columns);
  if (!summary) return tl::unexpected(summary.error());
  if (summary->tabs == 0) return static_cast<std::uint32_t>(summary->chars);
  // For "ab", a tab and "c" with 4 columns and a tab size of 4, the walk passes 1, 2, 4 and
  // returns 5.
  return row_chars(buffer, row).map([&](FoldChars chars) {
    return expand_tabs(std::move(chars), columns, tab_size_);
  });
}

base::Result<bool> DisplayMap::is_ascii_row(const vuvodo::AppContext& cx, std::uint32_t row) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  return fold_map_.line_len(buffer, row)
      .and_then([&](std::uint32_t length) { return row_summary(buffer, row, length); })
      .map([](const TextSummary& summary) {
        // A character outside ASCII takes at least two bytes in UTF-8, so the two counts agree
        // only when there is none: "é" has 2 bytes and 1 character.
        return summary.bytes == summary.chars && summary.controls == 0;
      });
}

base::Result<std::pair<DisplayPoint, std::uint32_t>> DisplayMap::collapse_tabs(
    const vuvodo::AppContext& cx, DisplayPoint point, Bias bias) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  // Without a tab before it, a point's display column is its fold column.
  base::Result<TextSummary> before = row_summary(buffer, point.row(), point.column());
  // A tab fills at least one column, so the fold column never exceeds the display column and the
  // measured characters reach the point. A failed summary is not returned here; the walk below is
  // tried instead.
  if (before && before->tabs == 0) {
    return std::pair(display_point(point.row(), static_cast<std::uint32_t>(before->chars)), 0u);
  }
  base::Result<FoldChars> chars = row_chars(buffer, point.row());
  if (!chars) return tl::unexpected(chars.error());
  std::uint32_t x = 0;
  std::uint32_t c = 0;
  // x is the display column and c the fold column of the same position. If the text ends before
  // the point's column, the result is the end reached.
  while (x != point.column()) {
    std::optional<StylizedChar> next = chars->next();
    if (!next) break;
    if (next->character == U'\t') {
      const std::uint32_t stop = x + tab_size_ - x % tab_size_;
      // The point lies inside the tab. For "a", a tab and "b" with a tab size of 4, column 2 meets
      // the tab at x = 1 with its stop at 4: left bias gives fold column 1 with 2 columns left to
      // the stop, right bias gives fold column 2 with 0.
      if (stop > point.column()) {
        if (bias == Bias::Left)
          return std::pair(display_point(point.row(), c), stop - point.column());
        return std::pair(display_point(point.row(), c + 1), 0u);
      }
      x = stop;
    } else {
      ++x;
    }
    ++c;
  }
  return std::pair(display_point(point.row(), c), 0u);
}

base::Result<Point> DisplayMap::to_buffer_point(const vuvodo::AppContext& cx, DisplayPoint point,
                                                Bias bias) const {
  return collapse_tabs(cx, point, bias).map([&](const auto& collapsed) {
    const DisplayPoint fold_point = collapsed.first;
    auto cursor = fold_map_.transforms().cursor<DisplayPointDimension, TransformSummary>();
    cursor.seek({fold_point}, Bias::Right);
    const TransformSummary& start = cursor.sum_position();
    // The distance from the transform's start is the same in both spaces: if it starts at display
    // row 2 and buffer row 7, display point (4, 3) becomes (9, 3).
    return start.buffer.lines + (fold_point.point - start.display.lines);
  });
}

base::Result<std::size_t> DisplayMap::to_char_offset(const vuvodo::AppContext& cx,
                                                     DisplayPoint point, Bias bias) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  return to_buffer_point(cx, point, bias).and_then([&](Point buffer_point) {
    return buffer.to_char_offset(buffer_point);
  });
}

base::Result<Anchor> DisplayMap::anchor_before(const vuvodo::AppContext& cx, DisplayPoint point,
                                               Bias bias) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  return to_buffer_point(cx, point, bias).and_then([&](Point buffer_point) {
    // The `bias` argument only settles a column inside a tab. The anchor's own bias is fixed to
    // the left, so text inserted at this point later leaves the anchor where it is.
    return buffer.anchor_at(buffer_point, Bias::Left);
  });
}

base::Result<Anchor> DisplayMap::anchor_after(const vuvodo::AppContext& cx, DisplayPoint point,
                                              Bias bias) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  return to_buffer_point(cx, point, bias).and_then([&](Point buffer_point) {
    // Fixed to the right, so the anchor moves on past text inserted at this point.
    return buffer.anchor_at(buffer_point, Bias::Right);
  });
}

base::Result<DisplayPoint> DisplayMap::to_display_point(const vuvodo::AppContext& cx,
                                                        Point point) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  const DisplayPoint fold_point = fold_map_.to_display_point(point);
  // Tabs widen columns and never add rows, so the fold row already is the display row.
  return expand_row(buffer, fold_point.row(), fold_point.column()).map([&](std::uint32_t column) {
    return display_point(fold_point.row(), column);
  });
}

base::Result<DisplayPoint> DisplayMap::to_display_point(const vuvodo::AppContext& cx,
                                                        const Anchor& anchor) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  return buffer.summary_for_anchor(anchor).and_then(
      [&](const TextSummary& summary) { return to_display_point(cx, summary.lines); });
}

base::Result<DisplayChars> DisplayMap::chars_with_styles_at(const vuvodo::AppContext& cx,
                                                            DisplayPoint point) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  base::Result<std::pair<DisplayPoint, std::uint32_t>> collapsed =
      collapse_tabs(cx, point, Bias::Left);
  if (!collapsed) return tl::unexpected(collapsed.error());
  const auto [fold_point, to_next_stop] = *collapsed;
  base::Result<FoldChars> chars = fold_map_.chars_with_style_at(buffer, fold_point);
  if (!chars) return tl::unexpected(chars.error());
  if (to_next_stop != 0) chars->next();  // the tab the point lies in
  // Starting at column 2 of a tab that ends at 4, the two pending spaces come first and the
  // character after the tab follows at column 4.
  return DisplayChars(std::move(*chars), point.column(), to_next_stop, tab_size_);
}

base::Result<std::string> DisplayMap::line(const vuvodo::AppContext& cx, std::uint32_t row) const {
  base::Result<DisplayChars> chars = chars_with_styles_at(cx, display_point(row, 0));
  if (!chars) return tl::unexpected(chars.error());
  std::string text;
  while (std::optional<StylizedChar> c = chars->next()) {
    // The characters run on into the next row, so the newline ends the line; the last row ends
    // with the text.
    if (c->character == U'\n') break;
    append_utf8(text, c->character);
  }
  return text;
}

base::Result<std::uint32_t> DisplayMap::line_len(const vuvodo::AppContext& cx,
                                                 std::uint32_t row) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  return fold_map_.line_len(buffer, row).and_then([&](std::uint32_t fold_len) {
    return expand_row(buffer, row, fold_len);
  });
}

DisplayPoint DisplayMap::max_point(const vuvodo::AppContext& cx) const {
  const Buffer& buffer = buffer_.as_ref(cx);
  const Point end = fold_map_.transforms().summary().display.lines;
  // The summary's end column counts fold characters, so the last row's tabs still have to be
  // expanded.
  base::Result<std::uint32_t> column = expand_row(buffer, end.row, end.column);
  if (!column) base::fatal("the last display row has no characters");
  return display_point(end.row, *column);
}

}  // namespace vorn::editor
