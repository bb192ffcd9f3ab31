#pragma once

#include <chrono>
#include <string>

namespace base {

// "YYYY-MM-DDTHH:MM:SS" with the shortest of no, 3, 6 or 9 fraction digits that holds the
// time exactly, and no zone: the common part of every RFC 3339 time we write.
std::string date_time_text(std::chrono::sys_time<std::chrono::nanoseconds> time);

}  // namespace base
