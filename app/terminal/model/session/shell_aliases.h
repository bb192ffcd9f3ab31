#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/terminal/model/session/shell.h"

namespace vorn::terminal::tty {

// The alias listing the shell integration sends (zsh and bash: the output of `alias`, fish:
// its abbreviations), as name to value. A later definition of a name wins; a definition whose
// quoting cannot be undone is logged and skipped.
std::map<std::string, std::string> aliases(Shell shell, std::string_view listing);

// Removes the shell quoting from both halves of one alias definition.
std::optional<std::pair<std::string, std::string>> unescape_alias_key_value(std::string_view key,
                                                                            std::string_view value);

}  // namespace vorn::terminal::tty
