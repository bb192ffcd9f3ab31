#include "base/date_time_text.h"

#include <date/date.h>
#include <fmt/format.h>

namespace base {

std::string date_time_text(std::chrono::sys_time<std::chrono::nanoseconds> time) {
  const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
  const long long nanos = (time - seconds).count();
  std::string out = date::format("%FT%T", seconds);
  if (nanos == 0) {
    return out;
  }
  if (nanos % 1'000'000 == 0) return out + fmt::format(".{:03}", nanos / 1'000'000);
  if (nanos % 1'000 == 0) return out + fmt::format(".{:06}", nanos / 1'000);
  return out + fmt::format(".{:09}", nanos);
}

}  // namespace base
