#pragma once

#include <string>
#include <string_view>

namespace vorn::terminal {

// Text made only of C0 and C1 control characters (and DEL): what a key sends to the terminal
// rather than types into the input.
bool is_control_text(std::string_view chars);

// The text with every C0 and C1 control character (and DEL) taken out.
std::string without_control_characters(std::string_view text);

}  // namespace vorn::terminal
