#pragma once

#include <chrono>
#include <string_view>

#include "base/error.h"

namespace base {

// A date-time read from RFC 3339 text: the instant, and the UTC offset it was written in.
struct Rfc3339Time {
  std::chrono::sys_time<std::chrono::nanoseconds> utc;
  std::chrono::minutes offset{0};

  // The wall-clock date and time in the text's own offset.
  std::chrono::local_time<std::chrono::nanoseconds> local() const {
    return std::chrono::local_time<std::chrono::nanoseconds>(utc.time_since_epoch() + offset);
  }
  friend bool operator==(const Rfc3339Time&, const Rfc3339Time&) = default;
};

// "2022-09-07T14:56:00Z", "2022-09-07t14:56:00.25+02:00", "2022-09-07 14:56:00-05:30": a full
// date, a time with optional fraction (up to nine digits kept) and a zone, nothing around it.
Result<Rfc3339Time> parse_rfc3339(std::string_view text);

}  // namespace base
