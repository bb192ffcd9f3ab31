/*
 * Percent-encodes text byte by byte, so a multi-byte character becomes one escape per byte.
 */
#include "base/percent_encoding.h"

namespace base {

std::string percent_encoded(std::string_view text, std::string_view keep) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  // Unsigned, so that 0xC3 shifts to 12 and picks 'C'; a negative char would index before the
  // table.
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                            c == '~' || keep.find(static_cast<char>(c)) != std::string_view::npos;
    if (unreserved) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHexDigits[c >> 4]);
      out.push_back(kHexDigits[c & 0xF]);
    }
  }
  return out;
}

}  // namespace base
