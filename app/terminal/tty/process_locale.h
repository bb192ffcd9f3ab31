#pragma once

#include <string_view>

namespace vorn::terminal::tty {

// Once at start, before any shell is spawned and before other threads read the environment:
// takes the locale from the environment, or, when that gives only "C", the character type
// "C.UTF-8" (also exported, as LC_CTYPE or over a set LC_ALL, so shells inherit it); numbers
// stay in the "C" form; then makes `home` the working directory.
void init_process_locale(std::string_view home);

}  // namespace vorn::terminal::tty
