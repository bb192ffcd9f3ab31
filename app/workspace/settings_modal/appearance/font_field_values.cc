#include "app/workspace/settings_modal/appearance/font_field_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorn::settings_modal {

std::optional<float> parse_font_size(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return settings::clamp_font_size(static_cast<float>(value));
}

std::optional<float> parse_line_height_ratio(std::string_view text) {
  if (text.empty() || text.front() == '+') {
    if (text.size() < 2) return std::nullopt;
    text.remove_prefix(1);
    if (text.front() == '-' || text.front() == '+') return std::nullopt;
  }
  float value = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return settings::clamp_line_height_ratio(value);
}

}  // namespace vorn::settings_modal
