#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace base {

// The positions, counted in characters from 0, of the characters of UTF-8 `text` that start at
// the given ascending byte offsets. An offset inside a character or past the end gives nothing,
// so matcher offsets and byte ranges become the characters a text element highlights.
std::vector<std::size_t> character_positions(std::string_view text,
                                             std::span<const std::size_t> bytes);

}  // namespace base
