#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/settings/font_size_limits.h"

namespace vorn::settings_modal {

// A number typed into a field as it is stored: `clamped` when the text was brought into the
// drawable range.
struct FieldNumber {
  float value = 0;
  bool clamped = false;
};

// A whole decimal number with an optional leading "+" and nothing else, clamped to the drawable
// sizes; none for any other text.
std::optional<FieldNumber> parse_font_size(std::string_view text);
// A finite decimal number (sign, fraction and exponent allowed, no blanks) clamped to the
// drawable ratios; none for any other text.
std::optional<FieldNumber> parse_line_height_ratio(std::string_view text);

// What the field says under it about what its text gave, in lines: none when it gave the number
// typed.
std::optional<std::string> font_size_note(const std::optional<FieldNumber>& read);
std::optional<std::string> line_height_note(const std::optional<FieldNumber>& read);

}  // namespace vorn::settings_modal
