// Row-wise edits: indenting, unindenting and clearing lines, and styled program text.

#include <algorithm>

#include "app/editor/view/editor_model.h"
#include "app/editor/view/resolved.h"
#include "base/fatal.h"
#include "base/logging.h"

namespace vorn::editor {

using base::sum_tree::Bias;

namespace {

// Selections are turned into buffer rows, and the buffer then indents, unindents or empties those
// rows in a single update whose failure is only logged. Joining neighbouring rows into runs first
// keeps a row shared by two selections from being handled twice. Copying lines works through the
// selections instead, so that the shell cut can report the text. Styled program text is inserted
// piece by piece, each piece continuing at the cursors the last one left.
constexpr std::string_view kIndentFailure = "error indenting text: ";

// The buffer rows of each selection, inclusive, sorted and with touching runs joined.
std::vector<std::pair<std::uint32_t, std::uint32_t>> row_runs(
    const Buffer& buffer, const std::vector<Selection>& selections) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> runs;
  for (const Selection& selection : selections) {
    const std::uint32_t first = resolved_point(buffer, selection.start).row;
    const std::uint32_t last = resolved_point(buffer, selection.end).row;
    // Adding 1 joins neighbouring rows too: 1..2 and 3..4 become 1..4. Only the last run is
    // compared, so the selections must come in ascending order.
    if (!runs.empty() && first <= runs.back().second + 1) {
      runs.back().second = std::max(runs.back().second, last);
    } else {
      runs.emplace_back(first, last);
    }
  }
  return runs;
}

void log_failure(std::string_view failure, const base::Result<std::vector<Operation>>& result) {
  static const auto logger = base::logger("vorn::editor::view");
  if (!result) logger->error("{}{}", failure, result.error().to_string());
}

}  // namespace

bool EditorModel::tab_indents(const vuvodo::AppContext& cx) const {
  // Requires exactly one selection with text in it, which fits indent_selected_rows, as that looks
  // only at the first.
  return selections_.size() == 1 && !selections_.front().is_cursor_only(buffer(cx));
}

void EditorModel::indent_selected_rows(Cx& cx) {
  // Calling front() on an empty vector is undefined, so this has to come first.
  if (selections_.empty()) base::fatal("at least one selection exists");
  const Buffer& text = buffer(cx);
  const std::uint32_t first = resolved_point(text, selections_.front().start).row;
  const std::uint32_t last = resolved_point(text, selections_.front().end).row;
  log_failure(kIndentFailure,
              buffer_.update(cx.app(), [&](Buffer& value, vuvodo::ModelContext<Buffer>& buffer_cx) {
                // The buffer takes a half-open row range, hence the 1 added to the inclusive last
                // row.
                return value.indent(first, last + 1, &buffer_cx);
              }));
}

void EditorModel::unindent_selected_rows(Cx& cx) {
  std::vector<Buffer::RowRange> rows;
  for (const auto& [first, last] : row_runs(buffer(cx), selections_)) {
    rows.push_back({first, last + 1});
  }
  log_failure(kIndentFailure,
              buffer_.update(cx.app(), [&](Buffer& value, vuvodo::ModelContext<Buffer>& buffer_cx) {
                return value.unindent(rows, &buffer_cx);
              }));
}

void EditorModel::clear_lines(Cx& cx) {
  const Buffer& text = buffer(cx);
  std::vector<CharRange> ranges;
  for (const auto& [first, last] : row_runs(text, selections_)) {
    base::Result<std::size_t> start = text.to_char_offset(Point{first, 0});
    // The range stops before the line break that ends the run, so one empty row remains. Breaks
    // between the run's rows lie inside it and go too.
    base::Result<std::size_t> end = text.to_char_offset(Point{last, buffer_row_len(text, last)});
    if (!start || !end) base::fatal("rows of selections should lie in the text");
    ranges.push_back({*start, *end});
  }
  edit_buffer(cx, ranges, Text::from(""), false, "error clearing lines: ");
}

void EditorModel::clear_and_copy_lines(Cx& cx) {
  const Buffer& text = buffer(cx);
  std::vector<std::pair<std::size_t, std::size_t>> rows;
  for (const Selection& selection : selections_) {
    const std::uint32_t row = resolved_point(text, selection.start).row;
    // Byte offsets here, unlike in clear_lines, because select_ranges_by_offset takes these while
    // edit_buffer takes character offsets.
    base::Result<std::size_t> start = text.to_byte_offset(Point{row, 0});
    base::Result<std::size_t> end = text.to_byte_offset(Point{row, buffer_row_len(text, row)});
    if (!start || !end) base::fatal("range should exist");
    rows.emplace_back(*start, *end);
  }
  select_ranges_by_offset(cx, rows);
  // Two cursors in one row select it twice; merging makes sure its text is cut once.
  merge_selections(cx);
  shell_cut(cx);
}

void EditorModel::insert_with_styles(
    Cx& cx, std::string_view text,
    std::span<const std::pair<std::pair<std::size_t, std::size_t>, vuvodo::TextStyle>>
        styled_ranges) {
  // Ranges are byte offsets that must ascend without overlapping, or the subtraction below would
  // wrap. For "ls -l" with 3..5 styled, the pieces are "ls ", "-l" and an empty rest.
  std::size_t copied = 0;
  for (const auto& [range, style] : styled_ranges) {
    // The first insertion replaces the selected text, even if its piece is empty. Text between
    // styled ranges gets a default style.
    insert_internal(cx, text.substr(copied, range.first - copied), vuvodo::TextStyle(), false,
                    true);
    insert_internal(cx, text.substr(range.first, range.second - range.first), style, false, true);
    copied = range.second;
  }
  insert_internal(cx, text.substr(copied), vuvodo::TextStyle(), false, true);
}

}  // namespace vorn::editor
