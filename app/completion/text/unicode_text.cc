/*
 * Walks UTF-8 text one character at a time to classify, trim and split on white space. Trimming
 * and splitting both advance by the length decode_utf8_at reports, which is at least 1, so they
 * finish on malformed input too. Their results are views into the caller's text.
 */
#include "app/completion/text/unicode_text.h"

#include "base/utf8.h"

namespace vorn::completion {

DecodedChar decode_utf8_at(std::string_view text, size_t at) {
  const size_t length = base::utf8_sequence_length(text, at);
  if (length == 0) {
    return {U'\uFFFD', 1};
  }
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
  char32_t c = 0;
  switch (length) {
    case 1:
      c = byte(0);
      break;
    case 2:
      c = (char32_t(byte(0) & 0x1F) << 6) | (byte(1) & 0x3F);
      break;
    case 3:
      // The bytes E2 80 89 give 0x2000 | 0x00 | 0x09, which is U+2009, a white space character.
      c = (char32_t(byte(0) & 0x0F) << 12) | (char32_t(byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
      break;
    default:
      c = (char32_t(byte(0) & 0x07) << 18) | (char32_t(byte(1) & 0x3F) << 12) |
          (char32_t(byte(2) & 0x3F) << 6) | (byte(3) & 0x3F);
      break;
  }
  return {c, length};
}

bool is_white_space(char32_t c) {
  if (c < 0x80) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20;
  }
  return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string_view trim_white_space(std::string_view text) {
  size_t start = 0;
  while (start < text.size()) {
    const DecodedChar d = decode_utf8_at(text, start);
    if (!is_white_space(d.c)) break;
    start += d.length;
  }
  // The scan runs forward to the end, and content_end moves only past characters that are not
  // white space. For "a b " it stops at 3, so the inner space stays and the last one goes. Text of
  // white space alone leaves both at the end, giving an empty view.
  size_t end = start;
  size_t content_end = start;
  while (end < text.size()) {
    const DecodedChar d = decode_utf8_at(text, end);
    end += d.length;
    if (!is_white_space(d.c)) content_end = end;
  }
  return text.substr(start, content_end - start);
}

std::vector<std::string_view> split_white_space(std::string_view text) {
  std::vector<std::string_view> pieces;
  size_t at = 0;
  size_t piece_start = 0;
  bool in_piece = false;
  while (at < text.size()) {
    const DecodedChar d = decode_utf8_at(text, at);
    if (is_white_space(d.c)) {
      // In "a  b" the first space closes "a"; the second finds no open piece and adds nothing.
      if (in_piece) pieces.push_back(text.substr(piece_start, at - piece_start));
      in_piece = false;
    } else if (!in_piece) {
      piece_start = at;
      in_piece = true;
    }
    at += d.length;
  }
  // No white space follows a piece that reaches the end of the text, so it is added here.
  if (in_piece) pieces.push_back(text.substr(piece_start));
  return pieces;
}

}  // namespace vorn::completion
