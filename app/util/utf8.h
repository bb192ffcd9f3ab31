#pragma once

#include <string>
#include <string_view>

namespace vorn::util {

bool is_valid_utf8(std::string_view bytes);

// The bytes as text, each maximal invalid sequence replaced by U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// The length of the UTF-8 sequence starting at `bytes[at]` when it is valid, else 0.
size_t utf8_sequence_length(std::string_view bytes, size_t at);

}  // namespace vorn::util
