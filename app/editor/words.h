#pragma once

#include <string_view>
#include <utility>

namespace vorn::words {

// Whitespace and ASCII punctuation other than the underscore.
bool is_word_separator(char32_t character);

// The text up to the start of the next word (the rest of the current word and the separators
// after it), and the rest.
std::pair<std::string_view, std::string_view> split_at_next_word_start(std::string_view text);

}  // namespace vorn::words
