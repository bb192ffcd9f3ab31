/*
 * Makes control characters visible by scanning bytes and swapping each hidden control for a
 * printable symbol. Multi-byte UTF-8 characters pass through untouched, since their bytes are all
 * 0x80 or above.
 */
#include "base/control_pictures.h"

#include "base/utf8.h"

namespace base {

namespace {

bool is_hidden_control(unsigned char c, std::string_view kept) {
  return (c < 0x20 || c == 0x7f) && kept.find(static_cast<char>(c)) == std::string_view::npos;
}

}  // namespace

bool has_control_character(std::string_view text, std::string_view kept) {
  // The byte must be unsigned: as a signed char, anything from 0x80 up would be negative and count
  // as below 0x20.
  for (unsigned char c : text) {
    if (is_hidden_control(c, kept)) return true;
  }
  return false;
}

std::string with_control_pictures(std::string_view text, std::string_view kept) {
  std::string visible;
  visible.reserve(text.size());
  for (unsigned char c : text) {
    if (!is_hidden_control(c, kept)) {
      visible += static_cast<char>(c);
    } else if (c < 0x20) {
      // Escape, 0x1b, becomes U+241B. A picture takes three bytes, so the result can outgrow the
      // reserved size.
      base::append_utf8(visible, static_cast<char32_t>(0x2400 + c));
    } else {
      base::append_utf8(visible, U'\u2421');
    }
  }
  return visible;
}

std::string printable_text(std::string_view bytes) {
  return with_control_pictures(utf8_lossy(bytes));
}

std::string printable_excerpt(std::string_view bytes, std::size_t max_bytes) {
  if (bytes.size() <= max_bytes) return printable_text(bytes);
  // The size check above keeps bytes[end] in range. The limit counts input bytes, so the returned
  // text can be longer than max_bytes.
  std::size_t end = max_bytes;
  // Back to the first byte of the character the cut would split.
  while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
  return printable_text(bytes.substr(0, end)) + "\u2026";
}

}  // namespace base
