#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorn::terminal {

// A helper command's output as lines: invalid UTF-8 replaced, each trailing carriage return
// removed, no final empty line.
std::vector<std::string> output_lines(std::string_view bytes);

}  // namespace vorn::terminal
