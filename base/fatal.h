#pragma once

#include <string_view>

namespace base {

// Stops the program on a broken invariant: logs the message at error level and aborts.
[[noreturn]] void fatal(std::string_view message);

}  // namespace base
