/*
 * Converts between anchors, points, character offsets and byte offsets of a buffer. The resolved
 * functions unwrap the buffer's results and stop the program on an error, so their callers get
 * plain values. char_offset_for_byte_offset instead returns nothing for a bad offset, which suits
 * input that may be wrong.
 */
#include "app/editor/view/resolved.h"

#include <algorithm>
#include <string>

#include "app/editor/buffer_chars.h"
#include "app/editor/utf8.h"
#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor {

namespace {

TextSummary summary_or_die(const Buffer& buffer, const Anchor& anchor, std::string_view message) {
  base::Result<TextSummary> summary = buffer.summary_for_anchor(anchor);
  if (!summary) base::fatal(message);
  return *summary;
}

}  // namespace

std::size_t resolved_offset(const Buffer& buffer, const Anchor& anchor, std::string_view message) {
  return summary_or_die(buffer, anchor, message).chars;
}

std::size_t resolved_byte_offset(const Buffer& buffer, const Anchor& anchor,
                                 std::string_view message) {
  return summary_or_die(buffer, anchor, message).bytes;
}

Point resolved_point(const Buffer& buffer, const Anchor& anchor) {
  return summary_or_die(buffer, anchor, "anchor should resolve").lines;
}

std::strong_ordering resolved_cmp(const Buffer& buffer, const Anchor& a, const Anchor& b) {
  base::Result<std::strong_ordering> order = buffer.cmp(a, b);
  if (!order) base::fatal("anchors should be comparable");
  return *order;
}

Anchor resolved_anchor(const Buffer& buffer, std::size_t offset, base::sum_tree::Bias bias,
                       std::string_view message) {
  base::Result<Anchor> anchor = buffer.anchor_at(offset, bias);
  if (!anchor) base::fatal(message);
  return *anchor;
}

Anchor resolved_anchor(const Buffer& buffer, Point point, base::sum_tree::Bias bias) {
  base::Result<Anchor> anchor = buffer.anchor_at(point, bias);
  if (!anchor) base::fatal("anchor should exist at point");
  return *anchor;
}

std::uint32_t buffer_row_len(const Buffer& buffer, std::uint32_t row) {
  base::Result<std::size_t> start = buffer.to_char_offset(Point{row, 0});
  if (!start) base::fatal("row should exist");
  // The next row's start less one leaves out the line break; the last row has none and ends at the
  // buffer's end. In "ab\ncd" row 0 gives 3 - 1 - 0 = 2 and row 1 gives 5 - 3 = 2.
  const std::size_t end =
      row + 1 < buffer.row_count() ? *buffer.to_char_offset(Point{row + 1, 0}) - 1 : buffer.len();
  return static_cast<std::uint32_t>(end - *start);
}

std::optional<std::size_t> char_offset_for_byte_offset(const Buffer& buffer, std::size_t bytes) {
  if (bytes > buffer.fragments().summary().text.bytes) return std::nullopt;
  // The cursor seeks by bytes while summing characters, so only the fragment it stops in has to be
  // looked into.
  auto cursor = buffer.fragments().cursor<ByteOffset, CharOffset>();
  cursor.seek({bytes}, base::sum_tree::Bias::Left);
  const Fragment* fragment = cursor.item();
  const std::size_t inside = bytes - cursor.seek_position().value;
  if (!fragment) return inside == 0 ? std::optional(cursor.sum_position().value) : std::nullopt;
  const std::size_t chars = fragment->text.char_offset_for_byte_offset(inside);
  // Converting back detects an offset inside a character: byte 1 of a two-byte character maps to a
  // character boundary at byte 0 or 2, not 1.
  if (fragment->text.byte_offset(chars) != inside) return std::nullopt;
  return cursor.sum_position().value + chars;
}

std::string text_in_range(const Buffer& buffer, std::size_t start, std::size_t end) {
  std::string text;
  CharsWithStyle chars = buffer.stylized_chars_at(start);
  for (std::size_t i = start; i < end; ++i) {
    std::optional<StylizedChar> c = chars.next();
    // An `end` past the text gives the text up to its end, and `start` at or after `end` gives an
    // empty string.
    if (!c) break;
    append_utf8(text, c->character);
  }
  return text;
}

std::size_t char_count(std::string_view text) {
  // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts
  // characters: the two bytes C3 A9 count as one.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

Point buffer_max_point(const Buffer& buffer) { return buffer.fragments().summary().text.lines; }

}  // namespace vorn::editor
