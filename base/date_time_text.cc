/*
 * Converts between clock times and the forms used around them: one function writes a time as text
 * with as few fraction digits as it needs, the other joins seconds and a fraction with a range
 * check.
 */
#include "base/date_time_text.h"

#include <date/date.h>
#include <fmt/format.h>

namespace base {

std::string date_time_text(std::chrono::sys_time<std::chrono::nanoseconds> time) {
  // floor, not a cast, keeps the remainder non-negative before 1970: one nanosecond before the
  // epoch gives 23:59:59 and 999999999.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  const long long nanos = (time - seconds).count();
  std::string out = date::format("%FT%T", seconds);
  if (nanos == 0) {
    return out;
  }
  // The coarsest unit is tried first; 1,500,000 ns is no whole millisecond count, so it becomes
  // ".001500".
  if (nanos % 1'000'000 == 0) return out + fmt::format(".{:03}", nanos / 1'000'000);
  if (nanos % 1'000 == 0) return out + fmt::format(".{:06}", nanos / 1'000);
  return out + fmt::format(".{:09}", nanos);
}

std::optional<std::chrono::nanoseconds> nanoseconds_since_epoch(std::chrono::seconds whole,
                                                                std::chrono::nanoseconds fraction) {
  using std::chrono::nanoseconds;
  using std::chrono::seconds;
  constexpr seconds kFirst = std::chrono::ceil<seconds>(nanoseconds::min());
  // One second is held back so that adding a fraction cannot overflow. The check comes before the
  // conversion, which would itself overflow.
  constexpr seconds kLast = std::chrono::floor<seconds>(nanoseconds::max()) - seconds(1);
  if (whole < kFirst || whole > kLast) return std::nullopt;
  return nanoseconds(whole) + fraction;
}

}  // namespace base
