#pragma once

#include <string_view>
#include <vector>

namespace base {

// The text cut at line feeds, one carriage return removed from the end of each line. No line
// follows a final line feed; empty lines in between stay.
std::vector<std::string_view> lines(std::string_view text);

}  // namespace base
