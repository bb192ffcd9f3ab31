#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorn::corrections {

// The words of a command line as a POSIX shell splits them: blanks, quotes, backslashes and
// comments. Nothing for an unterminated quote or a backslash at the very end.
std::optional<std::vector<std::string>> split_shell_words(std::string_view text);

}  // namespace vorn::corrections
