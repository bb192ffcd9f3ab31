#pragma once

#include <cstdint>
#include <string>

namespace vorn::terminal {

// How long a command ran, as shown after it: " (5.25s)", " (1m 15.50s)", " (1h 2m 5s)".
std::string format_duration(int64_t seconds, int32_t nanoseconds);

}  // namespace vorn::terminal
