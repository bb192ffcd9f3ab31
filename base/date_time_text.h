#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace base {

// "YYYY-MM-DDTHH:MM:SS" with the shortest of no, 3, 6 or 9 fraction digits that holds the
// time exactly, and no zone: the common part of every RFC 3339 time we write.
std::string date_time_text(std::chrono::sys_time<std::chrono::nanoseconds> time);

// `whole` seconds and `fraction` (under a second) as nanoseconds, counted from 1970; none for a
// time that 64 bits of nanoseconds do not reach (before 1677-09-21 or after 2262-04-11).
std::optional<std::chrono::nanoseconds> nanoseconds_since_epoch(std::chrono::seconds whole,
                                                                std::chrono::nanoseconds fraction);

}  // namespace base
