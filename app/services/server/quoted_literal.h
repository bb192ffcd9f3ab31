#pragma once

#include <string>
#include <string_view>

namespace vorn::server {

// The text in double quotes with quote, backslash, tab, CR, LF and NUL escaped, and other
// control characters as \u{hex}: how service error texts are shown inside our messages.
std::string quoted_literal(std::string_view text);

}  // namespace vorn::server
