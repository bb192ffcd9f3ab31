/*
 * Turns the text of the size and line-height fields into numbers within the allowed range, and
 * words the note shown for the result. A parser returns none for text it refuses, and a note
 * function takes that same result, so the stored value and the message cannot disagree.
 */
#include "app/workspace/settings_modal/appearance/font_field_values.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorn::settings_modal {

namespace {

// The flag comes from comparing before and after, so a number exactly on a limit does not count as
// clamped.
FieldNumber clamped_field_number(float typed, float (*clamp)(float)) {
  const float value = clamp(typed);
  return {value, value != typed};
}

// With limits 5 and 25, a typed 30 gives "Brought to 25" above "From 5 to 25"; a typed 12 gives no
// note.
std::optional<std::string> appearance_field_note(const std::optional<FieldNumber>& read,
                                                 std::string_view not_a_number, float lowest,
                                                 float highest) {
  // Two short lines: the field's column is narrow.
  const std::string range = fmt::format("From {} to {}", lowest, highest);
  if (!read) return fmt::format("{}\n{}", not_a_number, range);
  if (read->clamped) return fmt::format("Brought to {}\n{}", read->value, range);
  return std::nullopt;
}

}  // namespace

std::optional<FieldNumber> parse_font_size(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // "+12" passes as 12, while "+", "-3" and "12.5" are refused.
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Digits beyond 64 bits make from_chars fail, so they give none instead of the upper limit.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return clamped_field_number(static_cast<float>(value), settings::clamp_font_size);
}

std::optional<FieldNumber> parse_line_height_ratio(std::string_view text) {
  if (text.empty() || text.front() == '+') {
    // Covers both empty text and a lone "+".
    if (text.size() < 2) return std::nullopt;
    text.remove_prefix(1);
    // from_chars takes a minus itself, so without this "+-1" would pass.
    if (text.front() == '-' || text.front() == '+') return std::nullopt;
  }
  float value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Rejects trailing characters as in "1.2x", and "inf" or "nan", which from_chars accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return clamped_field_number(value, settings::clamp_line_height_ratio);
}

std::optional<std::string> font_size_note(const std::optional<FieldNumber>& read) {
  return appearance_field_note(read, "Not a whole number", settings::kMinFontSize,
                               settings::kMaxFontSize);
}

std::optional<std::string> line_height_note(const std::optional<FieldNumber>& read) {
  return appearance_field_note(read, "Not a number", settings::kMinLineHeightRatio,
                               settings::kMaxLineHeightRatio);
}

}  // namespace vorn::settings_modal
