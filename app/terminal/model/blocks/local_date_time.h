#pragma once

#include <chrono>

namespace vorn::terminal {

// A wall-clock time in the local zone without the zone itself, to the nanosecond; what blocks
// store as their start and completion times.
using LocalDateTime = std::chrono::local_time<std::chrono::nanoseconds>;

// The local date-time of a system-clock instant, by the zone the C library has set up.
LocalDateTime to_local_date_time(std::chrono::system_clock::time_point instant);

}  // namespace vorn::terminal
