/*
 * Decodes percent escapes in one pass, giving up on the whole text at the first bad one.
 */
#include "base/percent_decoding.h"

namespace base {
namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<std::string> percent_decoded(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out.push_back(text[i]);
      continue;
    }
    // In "a%2" the sign is at 1, and 1 + 2 reaches the size 3: a digit is missing.
    if (i + 2 >= text.size()) {
      return std::nullopt;
    }
    int high = hex_digit(text[i + 1]);
    int low = hex_digit(text[i + 2]);
    if (high < 0 || low < 0 || (high == 0 && low == 0)) {
      return std::nullopt;
    }
    out.push_back(static_cast<char>(high * 16 + low));
    // Skips both digits, so output is not decoded again: "%252F" gives "%2F".
    i += 2;
  }
  return out;
}

}  // namespace base
