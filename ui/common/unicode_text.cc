/*
 * Walks UTF-8 text one code point at a time with utf8proc, to count characters, to split at white
 * space or to test for blank text. The walks differ in what an invalid byte does: counting gives
 * up, splitting keeps the byte in its piece, and the blank test takes it as content.
 */
#include "ui/common/unicode_text.h"

#include <utf8proc.h>

namespace vuvodo {
namespace {

// The characters with the Unicode White_Space property.
bool is_white_space(utf8proc_int32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

std::optional<size_t> count_characters(std::string_view text) {
  size_t count = 0;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto remaining = static_cast<utf8proc_ssize_t>(text.size());
  while (remaining > 0) {
    utf8proc_int32_t c;
    utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &c);
    // A negative length means an invalid or cut-off sequence; the characters counted so far are
    // discarded.
    if (length <= 0) {
      return std::nullopt;
    }
    bytes += length;
    remaining -= length;
    ++count;
  }
  return count;
}

// The pieces are views into `text`, so its buffer must outlive them.
std::vector<std::string_view> split_at_white_space(std::string_view text) {
  std::vector<std::string_view> pieces;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  size_t position = 0;
  size_t piece_start = 0;
  bool in_piece = false;
  while (position < text.size()) {
    utf8proc_int32_t c;
    utf8proc_ssize_t length = utf8proc_iterate(
        bytes + position, static_cast<utf8proc_ssize_t>(text.size() - position), &c);
    // An invalid byte is not white space; it stays inside its piece for the parser to reject.
    size_t advance = length > 0 ? static_cast<size_t>(length) : 1;
    bool space = length > 0 && is_white_space(c);
    // For " a  b" the piece starting at 1 is pushed at position 2, the space at 3 pushes nothing,
    // and "b", starting at 4, is pushed after the loop.
    if (space && in_piece) {
      pieces.push_back(text.substr(piece_start, position - piece_start));
      in_piece = false;
    } else if (!space && !in_piece) {
      piece_start = position;
      in_piece = true;
    }
    position += advance;
  }
  if (in_piece) {
    pieces.push_back(text.substr(piece_start));
  }
  return pieces;
}

bool is_white_space_only(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto remaining = static_cast<utf8proc_ssize_t>(text.size());
  while (remaining > 0) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &c);
    if (length <= 0 || !is_white_space(c)) return false;
    bytes += length;
    remaining -= length;
  }
  return true;
}

}  // namespace vuvodo
