#pragma once

#include <string_view>

namespace base {

inline constexpr std::string_view kBlanks = " \t\n\r\f\v";

// The text without the spaces, tabs and line breaks at either end.
inline std::string_view trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text without the spaces, tabs and line breaks at its end.
inline std::string_view trim_trailing_blanks(std::string_view text) {
  const std::size_t last = text.find_last_not_of(kBlanks);
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

}  // namespace base
