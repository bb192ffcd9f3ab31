/*
 * Converts bytes to lower-case hex digits and reads digits of either case back into bytes.
 */
#include "base/hex.h"

#include <fmt/format.h>

namespace base {
namespace {

// Gives -1 for a character that is no hex digit; 'B' gives 11.
int digit_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string hex_encode(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  // Unsigned, so that a byte from 0x80 up still shifts to an index of 0 to 15.
  for (unsigned char b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xf]);
  }
  return out;
}

Result<std::string> hex_decode(std::string_view text) {
  std::string out;
  out.reserve(text.size() / 2);
  for (size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = digit_value(text[i]);
    int lo = digit_value(text[i + 1]);
    if (hi < 0 || lo < 0) {
      size_t at = hi < 0 ? i : i + 1;
      return make_error(
          fmt::format("Invalid character {:?} at position {}", std::string_view(&text[at], 1), at));
    }
    out.push_back(static_cast<char>((hi << 4) | lo));
  }
  // Checked last, so a bad character inside a full pair is reported before an odd length.
  if (text.size() % 2 != 0) {
    return make_error("Odd number of digits");
  }
  return out;
}

}  // namespace base
