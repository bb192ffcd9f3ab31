/*
 * Converts block times to and from their stored text, with no time zone involved. Reading checks
 * the fixed columns first, then the value ranges, then whether the result fits 64-bit nanoseconds,
 * and gives nullopt at the first check that fails.
 */
#include "app/workspace/persistence/date_time_text.h"

#include <charconv>
#include <chrono>
#include <cstdint>

#include <fmt/format.h>

#include "base/date_time_text.h"

namespace vorn::sqlite {
namespace {

using namespace std::chrono;

// Reads exactly `width` digits at `pos`.
std::optional<int64_t> digits(std::string_view text, size_t pos, size_t width) {
  // Too short a text gives nullopt, so parse_date_time can ask for fixed columns before it knows
  // the length.
  if (pos + width > text.size()) {
    return std::nullopt;
  }
  int64_t value = 0;
  for (size_t i = pos; i < pos + width; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string format_date_time(terminal::LocalDateTime time) {
  // Rounds down, not toward zero, so a time before 1970 still gets a clock that counts up from
  // midnight.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  std::string text = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()),
                                 unsigned(date.month()), unsigned(date.day()),
                                 clock.hours().count(), clock.minutes().count(),
                                 clock.seconds().count());
  const int64_t nanos = clock.subseconds().count();
  if (nanos == 0) {
    return text;
  }
  // 1500us is 1,500,000 ns: not a multiple of 1,000,000 but one of 1,000, so it is written as
  // .001500.
  if (nanos % 1'000'000 == 0) {
    return text + fmt::format(".{:03}", nanos / 1'000'000);
  }
  if (nanos % 1'000 == 0) {
    return text + fmt::format(".{:06}", nanos / 1'000);
  }
  return text + fmt::format(".{:09}", nanos);
}

std::optional<terminal::LocalDateTime> parse_date_time(std::string_view text) {
  const auto y = digits(text, 0, 4);
  const auto mo = digits(text, 5, 2);
  const auto d = digits(text, 8, 2);
  const auto h = digits(text, 11, 2);
  const auto mi = digits(text, 14, 2);
  const auto s = digits(text, 17, 2);
  // The digit checks must come first: seconds found at 17 and 18 prove at least 19 characters,
  // which keeps the indexing below inside the text.
  if (!y || !mo || !d || !h || !mi || !s || text[4] != '-' || text[7] != '-' ||
      (text[10] != ' ' && text[10] != 'T') || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  const year_month_day date{year(int(*y)), month(unsigned(*mo)), day(unsigned(*d))};
  // Second 60 passes and carries over: 23:59:60 becomes 00:00:00 of the next day.
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 60) {
    return std::nullopt;
  }
  int64_t nanos = 0;
  if (text.size() > 19) {
    const size_t width = text.size() - 20;
    if (text[19] != '.' || width == 0 || width > 9) {
      return std::nullopt;
    }
    const auto fraction = digits(text, 20, width);
    if (!fraction) {
      return std::nullopt;
    }
    nanos = *fraction;
    // Scales the fraction to nanoseconds: ".5" reads as 5 with width 1 and is multiplied by ten
    // eight times, giving 500,000,000.
    for (size_t i = width; i < 9; ++i) {
      nanos *= 10;
    }
  }
  // In seconds first: nanoseconds since 1970 only reach from 1677 to 2262.
  const local_seconds whole = local_days(date) + hours(*h) + minutes(*mi) + seconds(*s);
  const std::optional<nanoseconds> since_epoch =
      base::nanoseconds_since_epoch(whole.time_since_epoch(), nanoseconds(nanos));
  if (!since_epoch) return std::nullopt;
  return local_time<nanoseconds>(*since_epoch);
}

}  // namespace vorn::sqlite
