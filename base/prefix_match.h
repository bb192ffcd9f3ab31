#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace base {

// Whether `text` starts with `prefix`, ASCII letters compared without case (no other
// character is folded).
bool case_insensitive_starts_with(std::string_view prefix, std::string_view text);

// The longest leading run of characters that every text shares; none for no texts or an empty
// run.
std::optional<std::string> longest_common_prefix(std::span<const std::string_view> texts);

}  // namespace base
