/*
 * Shifts a system-clock instant by the local zone's offset at that very instant, so daylight
 * saving is counted.
 */
#include "app/terminal/model/blocks/local_date_time.h"

#include <ctime>

namespace vorn::terminal {

LocalDateTime to_local_date_time(std::chrono::system_clock::time_point instant) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto since_epoch =
      std::chrono::duration_cast<std::chrono::nanoseconds>(instant.time_since_epoch());
  // The offset is in seconds east of UTC: 12:00 UTC with 7200 gives 14:00.
  return LocalDateTime(since_epoch + std::chrono::seconds(local.tm_gmtoff));
}

}  // namespace vorn::terminal
