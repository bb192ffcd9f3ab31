#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/model/session/shell.h"

namespace vorn::terminal::tty {

// Where the shell keeps its history by default, in the order to try; "~/" is the home directory.
const std::vector<std::string>& history_files(Shell shell);

// The commands of a history file of the shell's own format, oldest first. Never fails:
// invalid UTF-8 becomes U+FFFD.
std::vector<std::string> parse_history(Shell shell, std::string_view bytes);

}  // namespace vorn::terminal::tty
