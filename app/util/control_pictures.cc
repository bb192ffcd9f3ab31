/*
 * Finds control characters in text and swaps them for visible pictures, one byte at a time.
 */
#include "app/util/control_pictures.h"

#include "base/utf8.h"

namespace vorn::util {

bool has_control_character(std::string_view text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

std::string with_control_pictures(std::string_view text) {
  std::string visible;
  // A picture takes three bytes in UTF-8, so this is only a lower bound.
  visible.reserve(text.size());
  // Bytes of a multi-byte sequence are 0x80 or above, so they match neither test and pass through
  // intact.
  for (unsigned char c : text) {
    if (c < 0x20) {
      // Tab, 0x09, becomes U+2409.
      base::append_utf8(visible, static_cast<char32_t>(0x2400 + c));
    } else if (c == 0x7f) {
      base::append_utf8(visible, U'\u2421');
    } else {
      visible += static_cast<char>(c);
    }
  }
  return visible;
}

}  // namespace vorn::util
