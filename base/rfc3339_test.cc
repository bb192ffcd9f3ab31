/*
 * Runs the parser over a table of accepted and refused texts, comparing instants, offsets and the
 * error message. The fraction and the local wall clock have checks of their own, because the table
 * compares whole seconds in UTC.
 */
#include "base/rfc3339.h"

#include <gtest/gtest.h>

#include <string>

namespace base {
namespace {

using std::chrono::sys_days;

// One row of the table; refused rows leave the last two fields at zero, where they are not read.
struct Rfc3339Case {
  std::string text;
  bool valid;
  // Seconds since the epoch, in UTC, and the offset in minutes, when valid.
  std::int64_t utc_seconds = 0;
  int offset_minutes = 0;
};

TEST(ParseRfc3339, AcceptsFullDateTimesWithAZoneAndNothingElse) {
  // Midnight UTC of 7 September 2022, to which the rows add their UTC time: 14:56 at +02:00 adds
  // 12 h 56 min, and 00:30 at -05:30 adds 6 h.
  const std::int64_t sept7 = std::chrono::duration_cast<std::chrono::seconds>(
                                 sys_days(std::chrono::year(2022) / 9 / 7).time_since_epoch())
                                 .count();
  const Rfc3339Case cases[] = {
      {"2022-09-07T14:56:00Z", true, sept7 + 14 * 3600 + 56 * 60, 0},
      {"2022-09-07t14:56:00z", true, sept7 + 14 * 3600 + 56 * 60, 0},
      {"2022-09-07 14:56:00+02:00", true, sept7 + 12 * 3600 + 56 * 60, 120},
      {"2022-09-07T00:30:00-05:30", true, sept7 + 6 * 3600, -330},
      {"2022-09-07T14:56:00.123456789Z", true, sept7 + 14 * 3600 + 56 * 60, 0},
      {"2024-02-29T00:00:00Z", true,
       std::chrono::duration_cast<std::chrono::seconds>(
           sys_days(std::chrono::year(2024) / 2 / 29).time_since_epoch())
           .count(),
       0},
      {"2022-09-07T14:56:00", false},
      {"2022-09-07", false},
      {"2022-09-07T14:56Z", false},
      {"2022-9-07T14:56:00Z", false},
      {"2023-02-29T00:00:00Z", false},
      {"2022-13-01T00:00:00Z", false},
      {"2022-09-07T24:00:00Z", false},
      {"2022-09-07T14:60:00Z", false},
      {"2022-09-07T14:56:00.Z", false},
      {"2022-09-07T14:56:00+0200", false},
      {"2022-09-07T14:56:00+24:00", false},
      {" 2022-09-07T14:56:00Z", false},
      {"2022-09-07T14:56:00Z ", false},
      {"not a date", false},
      {"", false},
  };
  for (const Rfc3339Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto parsed = parse_rfc3339(c.text);
    // Fatal on a mismatch, because the lines below read the value or the error, whichever the row
    // promises.
    ASSERT_EQ(parsed.has_value(), c.valid);
    if (!c.valid) {
      EXPECT_EQ(parsed.error().message(), "invalid RFC 3339 date-time: \"" + c.text + "\"");
      continue;
    }
    // floor drops the fraction, so the row with .123456789 still compares as whole seconds.
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(parsed->utc).time_since_epoch().count(),
              c.utc_seconds);
    EXPECT_EQ(parsed->offset.count(), c.offset_minutes);
  }
  // The remainder below one second: .25 must give 250,000,000 ns.
  EXPECT_EQ(
      parse_rfc3339("2022-09-07T14:56:00.25Z")->utc.time_since_epoch().count() % 1'000'000'000,
      250'000'000);
}

TEST(ParseRfc3339, LocalTimeIsTheWallClockOfTheTextsOwnOffset) {
  // This instant is 04:30 on 8 September in UTC, so getting the 7th shows that local() adds the
  // offset back.
  auto parsed = parse_rfc3339("2022-09-07T23:30:00-05:00");
  ASSERT_TRUE(parsed);
  const auto day = std::chrono::floor<std::chrono::days>(parsed->local());
  EXPECT_EQ(std::chrono::year_month_day(std::chrono::sys_days(day.time_since_epoch())),
            std::chrono::year(2022) / 9 / 7);
}

}  // namespace
}  // namespace base
