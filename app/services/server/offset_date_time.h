#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::server {

// An instant with the UTC offset it was written in; compared as an instant.
struct OffsetDateTime {
  std::chrono::sys_time<std::chrono::nanoseconds> instant;
  std::chrono::seconds offset{0};

  // The present time in the local UTC offset.
  static OffsetDateTime now_local();

  friend bool operator==(const OffsetDateTime& a, const OffsetDateTime& b) {
    return a.instant == b.instant && a.offset == b.offset;
  }
};

// "2022-06-01T14:30:05.123+02:00": seconds always, the shortest exact fraction of 3, 6 or 9
// digits when it is not zero, the offset as sign, hours and minutes ("Z" is not written).
std::string to_rfc3339(const OffsetDateTime& time);

// RFC 3339 with "Z" or a numeric offset, and a fraction of up to 9 digits.
base::Result<OffsetDateTime> parse_rfc3339(std::string_view text);

}  // namespace vorn::server
