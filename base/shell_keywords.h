#pragma once

#include <string_view>

namespace base {

// Whether `word`, as a command's first word, is a reserved word of bash, zsh or fish after which
// the words of a command follow (`then`, `do`, `if`, `!`, fish's `and`, ...): what comes next is
// a command of its own, as after `;`.
bool starts_a_command_after(std::string_view word);

}  // namespace base
