/*
 * Adds or strips one indentation step at the start of whole rows. Both operations turn row numbers
 * into character ranges first and then make a single edit call, so the ranges refer to the text
 * before the change and a bad row fails before anything is altered.
 */
#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_chars.h"

namespace vorn::editor {

namespace {

constexpr int kIndentWidth = 4;

// Whitespace that may be removed from a row's start; the line break is not, so unindenting
// never joins a row to the next.
bool is_indent_whitespace(char32_t c) { return c == ' ' || c == '\t' || c == '\f' || c == '\r'; }

}  // namespace

base::Result<std::vector<Operation>> Buffer::indent(std::uint32_t start_row, std::uint32_t end_row,
                                                    vuvodo::ModelContext<Buffer>* cx) {
  // end_row is exclusive, so it may equal row_count(); an empty or reversed range passes and
  // yields an edit without ranges.
  if (start_row > row_count() || end_row > row_count()) {
    return base::make_error("row range invalid");
  }
  std::vector<CharRange> ranges;
  for (std::uint32_t row = start_row; row < end_row; ++row) {
    base::Result<std::size_t> offset = to_char_offset({row, 0});
    if (!offset) return tl::unexpected(offset.error());
    ranges.push_back({*offset, *offset});
  }
  return edit(ranges, std::string(kIndentWidth, ' '), true, cx);
}

base::Result<std::vector<Operation>> Buffer::unindent(std::span<const RowRange> rows,
                                                      vuvodo::ModelContext<Buffer>* cx) {
  std::vector<CharRange> ranges;
  for (const RowRange& range : rows) {
    for (std::uint32_t row = range.start; row < range.end; ++row) {
      if (row >= row_count()) {
        return base::make_error("invalid row: " + std::to_string(row));
      }
      base::Result<std::size_t> offset = to_char_offset({row, 0});
      if (!offset) return tl::unexpected(offset.error());
      CharsWithStyle chars = stylized_chars_at(*offset);
      // Counts characters, not columns: a tab uses up one of the four, so a tab and three spaces
      // all go. An unindented row gives an empty range, which inserts nothing.
      std::size_t count = 0;
      for (std::optional<StylizedChar> c = chars.next();
           count < kIndentWidth && c && is_indent_whitespace(c->character); c = chars.next()) {
        ++count;
      }
      ranges.push_back({*offset, *offset + count});
    }
  }
  return edit(ranges, std::string(), true, cx);
}

}  // namespace vorn::editor
