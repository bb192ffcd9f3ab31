/*
 * Parses "#rgb" or "#rrggbb" into an opaque colour, and returns an error for other text.
 */
#include "app/settings/theme/hex_color.h"

#include <optional>
#include <string>

namespace vorn::theme {
namespace {

std::optional<int> hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

}  // namespace

base::Result<base::ColorU> coloru_from_hex_string(std::string_view text) {
  if (text.empty() || text.front() != '#') {
    return base::make_error("Expected hex color string starting with #.");
  }
  // The length includes the "#". It also guarantees six digits after the expansion below, so the
  // channel loop stays in range.
  if (text.size() != 4 && text.size() != 7) {
    return base::make_error(
        "Expected hex color string starting with # followed by 3 or 6 characters.");
  }
  std::string digits;
  for (char c : text.substr(1)) {
    // The short form doubles each digit: "#1af" becomes "11aaff", giving 17, 170 and 255.
    digits.append(text.size() == 4 ? 2 : 1, c);
  }
  uint8_t channels[3];
  for (int i = 0; i < 3; ++i) {
    auto high = hex_digit(digits[2 * i]);
    auto low = hex_digit(digits[2 * i + 1]);
    // Both digits are checked before either is dereferenced.
    if (!high || !low) {
      return base::make_error("Invalid hex color string");
    }
    channels[i] = static_cast<uint8_t>(*high * 16 + *low);
  }
  return base::ColorU{channels[0], channels[1], channels[2], 255};
}

}  // namespace vorn::theme
