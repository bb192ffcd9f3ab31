/*
 * Decides whether a search text is blank by decoding it one code point at a time and stopping at
 * the first that is not white space.
 */
#include "app/terminal/find/blank_query.h"

#include <utf8proc.h>

namespace vorn::terminal::find {
namespace {

// The code points with the Unicode White_Space property.
bool is_white_space(utf8proc_int32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

}  // namespace

bool is_blank_query(std::string_view text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  auto remaining = static_cast<utf8proc_ssize_t>(text.size());
  while (remaining > 0) {
    utf8proc_int32_t c = 0;
    const utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &c);
    // A negative length marks invalid UTF-8. Returning on it also keeps the loop finite, as every
    // further pass then moves forward by at least one byte.
    if (length <= 0 || !is_white_space(c)) return false;
    bytes += length;
    remaining -= length;
  }
  return true;
}

}  // namespace vorn::terminal::find
