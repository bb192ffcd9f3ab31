#pragma once

#include <optional>
#include <span>

namespace vorn::terminal {

// The one precomposed character that a base and the marks drawn over it make ("e" and U+0301
// make "é"); none when Unicode has no such character.
std::optional<char32_t> composed_character(char32_t base, std::span<const char32_t> marks);

}  // namespace vorn::terminal
