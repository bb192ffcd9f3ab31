#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace vorn::completion {

struct DecodedChar {
  char32_t c = 0;
  size_t length = 0;
};

// The character that starts at `at`; a byte that starts no valid sequence reads as U+FFFD one
// byte long, so every byte of any input belongs to exactly one character.
DecodedChar decode_utf8_at(std::string_view text, size_t at);

// The Unicode White_Space property (line feed included).
bool is_white_space(char32_t c);

// `text` without the white space at either end.
std::string_view trim_white_space(std::string_view text);

// The runs of `text` between runs of white space; never an empty piece.
std::vector<std::string_view> split_white_space(std::string_view text);

}  // namespace vorn::completion
