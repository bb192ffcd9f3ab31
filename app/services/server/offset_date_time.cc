/*
 * Converts between date-time text and an instant in nanoseconds since 1970 kept with its UTC
 * offset. Parsing goes left to right with one shared position, which the small readers advance
 * only on success, then checks ranges and subtracts the offset from the written time. Writing adds
 * the offset back, so both the instant and the instant plus offset have to fit in 64 bits.
 */
#include "app/services/server/offset_date_time.h"

#include <date/date.h>
#include <fmt/format.h>
#include <time.h>

#include "base/date_time_text.h"

namespace vorn::server {
namespace {

using std::chrono::nanoseconds;
using std::chrono::seconds;

// Takes exactly `count` ASCII digits, so "7" fails where two are wanted and a sign is refused. On
// failure `pos` stays put, but `out` may already have been changed.
bool read_digits(std::string_view text, size_t& pos, size_t count, int& out) {
  if (pos + count > text.size()) {
    return false;
  }
  out = 0;
  for (size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') {
      return false;
    }
    out = out * 10 + (c - '0');
  }
  pos += count;
  return true;
}

// `chars` is a set of alternatives, not a sequence: "Tt " accepts one T, one t or one space.
bool expect(std::string_view text, size_t& pos, std::string_view chars) {
  if (pos < text.size() && chars.find(text[pos]) != std::string_view::npos) {
    ++pos;
    return true;
  }
  return false;
}

}  // namespace

OffsetDateTime OffsetDateTime::now_local() {
  const auto now = std::chrono::time_point_cast<nanoseconds>(std::chrono::system_clock::now());
  // The offset is looked up for the very moment read above, so the two agree even around a
  // daylight-saving change.
  const time_t secs = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
  tm local{};
  localtime_r(&secs, &local);
  return {now, seconds(local.tm_gmtoff)};
}

std::string to_rfc3339(const OffsetDateTime& time) {
  const long long offset_minutes = time.offset.count() / 60;
  // The sign is split off before dividing: -5400 seconds is -90 minutes, magnitude 90, written
  // "-01:30". Dividing -90 itself would put a minus on the minutes too.
  const long long magnitude = offset_minutes < 0 ? -offset_minutes : offset_minutes;
  return base::date_time_text(time.instant + time.offset) +
         fmt::format("{}{:02}:{:02}", offset_minutes < 0 ? '-' : '+', magnitude / 60,
                     magnitude % 60);
}

base::Result<OffsetDateTime> parse_rfc3339(std::string_view text) {
  auto invalid = [&] { return base::make_error(fmt::format("invalid date-time `{}`", text)); };
  size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!read_digits(text, pos, 4, year) || !expect(text, pos, "-") ||
      !read_digits(text, pos, 2, month) || !expect(text, pos, "-") ||
      !read_digits(text, pos, 2, day) || !expect(text, pos, "Tt ") ||
      !read_digits(text, pos, 2, hour) || !expect(text, pos, ":") ||
      !read_digits(text, pos, 2, minute) || !expect(text, pos, ":") ||
      !read_digits(text, pos, 2, second)) {
    return invalid();
  }
  const date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                                 date::day(static_cast<unsigned>(day))};
  // `ok()` catches days the month lacks, such as 2023-02-29. Second 60 is let in for leap seconds;
  // the sum below turns 23:59:60 into 00:00:00 of the next day.
  if (!ymd.ok() || hour > 23 || minute > 59 || second > 60) {
    return invalid();
  }
  long long nanos = 0;
  if (expect(text, pos, ".")) {
    size_t digits = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      // A tenth digit is refused rather than rounded, as nanoseconds cannot hold it.
      if (digits == 9) {
        return invalid();
      }
      nanos = nanos * 10 + (text[pos] - '0');
      ++pos;
      ++digits;
    }
    if (digits == 0) {
      return invalid();
    }
    // Scales the fraction to nanoseconds: ".123" gives 123, then six steps make it 123000000.
    for (; digits < 9; ++digits) {
      nanos *= 10;
    }
  }
  seconds offset{0};
  if (!expect(text, pos, "Zz")) {
    // The sign is looked at before `expect` moves past it.
    const bool negative = pos < text.size() && text[pos] == '-';
    int oh = 0, om = 0;
    if (!expect(text, pos, "+-") || !read_digits(text, pos, 2, oh) || !expect(text, pos, ":") ||
        !read_digits(text, pos, 2, om) || oh > 23 || om > 59) {
      return invalid();
    }
    offset = seconds((oh * 60 + om) * 60 * (negative ? -1 : 1));
  }
  if (pos != text.size()) {
    return invalid();
  }
  // Summed in whole seconds, where every four-digit year fits, so overflow can only arise in the
  // checked conversion to nanoseconds below.
  const auto local = date::sys_days(ymd) + std::chrono::hours(hour) + std::chrono::minutes(minute) +
                     seconds(second);
  const std::optional<nanoseconds> since_epoch =
      base::nanoseconds_since_epoch((local - offset).time_since_epoch(), nanoseconds(nanos));
  // The time as written is kept too: it is what `to_rfc3339` computes to write it again.
  if (!since_epoch ||
      !base::nanoseconds_since_epoch(local.time_since_epoch(), nanoseconds(nanos))) {
    return base::make_error(
        fmt::format("date-time `{}` is outside the years 1677 to 2262 that can be kept", text));
  }
  return OffsetDateTime{std::chrono::sys_time<nanoseconds>(*since_epoch), offset};
}

}  // namespace vorn::server
