/*
 * Cuts a duration down to whole milliseconds and picks one of four layouts by its size.
 */
#include "app/terminal/model/blocks/duration_text.h"

#include <fmt/format.h>

namespace vorn::terminal {

std::string format_duration(int64_t seconds, int32_t nanoseconds) {
  // Gives both parts the same sign so that the division below rounds toward zero: -1 s with
  // 999,500,000 ns becomes 0 s with -500,000 ns, which is 0 ms and not -1 ms.
  if (seconds < 0 && nanoseconds > 0) {
    seconds += 1;
    nanoseconds -= 1'000'000'000;
  }
  const int64_t millis = seconds * 1000 + nanoseconds / 1'000'000;
  const auto in_minute = static_cast<float>(millis % 60'000) / 1000.0f;
  if (millis < 60'000) {
    return fmt::format(" ({}s)", static_cast<float>(millis) / 1000.0f);
  }
  const int64_t minutes = millis / 60'000;
  if (millis < 3'600'000) {
    return fmt::format(" ({}m {:.2f}s)", minutes, in_minute);
  }
  const int64_t hours = millis / 3'600'000;
  const int64_t minutes_in_hour = minutes % 60;
  if (minutes_in_hour == 0) return fmt::format(" ({}h {:.0f}s)", hours, in_minute);
  return fmt::format(" ({}h {}m {:.0f}s)", hours, minutes_in_hour, in_minute);
}

}  // namespace vorn::terminal
