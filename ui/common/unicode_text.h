#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vuvodo {

// The number of Unicode characters in UTF-8 text; nothing when the text is not valid UTF-8.
std::optional<size_t> count_characters(std::string_view text);

// The pieces of `text` between runs of Unicode white space; leading and trailing white space
// gives no empty pieces.
std::vector<std::string_view> split_at_white_space(std::string_view text);

// True when `text` holds nothing but Unicode white space (or nothing at all). Invalid UTF-8
// counts as content: it is something the user typed.
bool is_white_space_only(std::string_view text);

}  // namespace vuvodo
