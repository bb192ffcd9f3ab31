/*
 * Drives the focus counter with made-up times, so that days, users and clock jumps can be set
 * freely. Most checks look at the reports a call returns; others look at the running total,
 * because a period can be counted, or dropped, without any report.
 */
#include "app/services/telemetry/app_focus.h"

#include <date/date.h>
#include <gtest/gtest.h>

namespace vorn::telemetry {
namespace {

using namespace std::chrono_literals;
using vuvodo::telemetry::UtcDateTime;

// 2026-03-10 at the given time of day, UTC.
UtcDateTime march_10(std::chrono::nanoseconds time_of_day) {
  // Times outside the day roll over: 25h is 01:00 on the 11th and -2h is 22:00 on the 9th.
  return UtcDateTime(date::sys_days(date::year{2026} / 3 / 10)) + time_of_day;
}
UtcDateTime midnight_march(unsigned day) {
  return UtcDateTime(date::sys_days(date::year{2026} / 3 / day));
}

const std::optional<std::string> kAda = "ada";
const std::optional<std::string> kBob = "bob";

TEST(AppFocusInfo, APeriodOverMidnightReportsThePreviousDayWithoutItAndStartsTheNewDay) {
  AppFocusInfo focus(march_10(8h));
  EXPECT_TRUE(focus.focus_gained(march_10(9h), kAda).empty());
  EXPECT_TRUE(focus.focus_lost(march_10(10h), kAda).empty());  // one hour on the 10th
  EXPECT_TRUE(focus.focus_gained(march_10(23h), kAda).empty());
  const auto reports = focus.focus_lost(march_10(25h), kAda);  // 01:00 on the 11th
  EXPECT_EQ(reports, (std::vector<DailyFocusReport>{{"ada", 3600.0, midnight_march(10)}}));
  // The period from 23:00 to 01:00 is not split at midnight; both hours go to the 11th.
  EXPECT_EQ(focus.daily().total_focused, 2h);

  // Two blurs on one day add up and report nothing.
  EXPECT_TRUE(focus.focus_gained(march_10(26h), kAda).empty());
  EXPECT_TRUE(focus.focus_lost(march_10(27h), kAda).empty());
  EXPECT_EQ(focus.daily().total_focused, 3h);
}

TEST(AppFocusInfo, ThePayloadKeepsMillisecondsAndQuitReportsTheOpenPeriodToo) {
  AppFocusInfo focus(march_10(0h));
  EXPECT_TRUE(focus.focus_gained(march_10(1h), kAda).empty());
  // The first period is 5400.0015 s; with the ten seconds before quitting the total is 5410.0015
  // s, cut to 5410.001 in the report.
  EXPECT_TRUE(focus.focus_lost(march_10(1h) + 90min + 1500us, kAda).empty());
  EXPECT_TRUE(focus.focus_gained(march_10(5h), kAda).empty());
  EXPECT_EQ(focus.will_terminate(march_10(5h) + 10s, kAda),
            (std::vector<DailyFocusReport>{{"ada", 5410.001, midnight_march(10)}}));
  EXPECT_TRUE(focus.will_terminate(march_10(6h), kAda).empty()) << "nothing left to report";
}

TEST(AppFocusInfo, AClockSetBackAddsNothingAndReportsNoDay) {
  AppFocusInfo focus(march_10(12h));
  EXPECT_TRUE(focus.focus_gained(march_10(12h), kAda).empty());
  // The period would be minus one hour, so it is dropped and closed.
  EXPECT_TRUE(focus.focus_lost(march_10(11h), kAda).empty());
  EXPECT_EQ(focus.daily().total_focused, 0ns);
  // 22:00 on the 9th lies before the total's start on the 10th, and an earlier day closes nothing.
  EXPECT_TRUE(focus.focus_gained(march_10(-2h), kAda).empty()) << "the day before the total";
  EXPECT_TRUE(focus.focus_lost(march_10(-1h), kAda).empty());
  // The hour measured on the 9th joins the total that began on the 10th.
  EXPECT_EQ(focus.daily().total_focused, 1h);
}

TEST(AppFocusInfo, FocusTimeFollowsTheUserSignedInAtTheTime) {
  AppFocusInfo focus(march_10(8h));
  // Signed out: nothing is counted.
  EXPECT_TRUE(focus.focus_gained(march_10(8h), std::nullopt).empty());
  // No period was opened while signed out, so there is nothing to add.
  EXPECT_TRUE(focus.focus_lost(march_10(9h), std::nullopt).empty());
  EXPECT_EQ(focus.daily().total_focused, 0ns);
  EXPECT_TRUE(focus.will_terminate(march_10(9h), std::nullopt).empty());

  // Ada's time is hers; a sign-out during her period drops it and reports her total so far.
  EXPECT_TRUE(focus.focus_gained(march_10(10h), kAda).empty());
  EXPECT_TRUE(focus.focus_lost(march_10(11h), kAda).empty());
  EXPECT_TRUE(focus.focus_gained(march_10(12h), kAda).empty());
  // Only the hour from 10:00 to 11:00 is reported; the one open since 12:00 goes with the
  // sign-out.
  EXPECT_EQ(focus.focus_lost(march_10(13h), std::nullopt),
            (std::vector<DailyFocusReport>{{"ada", 3600.0, midnight_march(10)}}));
  EXPECT_FALSE(focus.focused());

  // Bob signs in: his count starts from zero.
  EXPECT_TRUE(focus.focus_gained(march_10(14h), kBob).empty());
  // The report holds Bob's half hour alone, as Ada's total was taken when she signed out.
  EXPECT_EQ(focus.will_terminate(march_10(14h) + 30min, kBob),
            (std::vector<DailyFocusReport>{{"bob", 1800.0, midnight_march(10)}}));
}

TEST(AppFocusInfo, ManyDaysWithoutAFocusChangeGiveOneEventForTheStartDay) {
  AppFocusInfo focus(march_10(8h));
  EXPECT_TRUE(focus.focus_gained(march_10(9h), kAda).empty());
  EXPECT_TRUE(focus.focus_lost(march_10(10h), kAda).empty());
  // The 11th to the 13th get no reports of their own, because a report needs a counted total.
  EXPECT_EQ(focus.focus_gained(midnight_march(14) + 1h, kAda),
            (std::vector<DailyFocusReport>{{"ada", 3600.0, midnight_march(10)}}));
}

}  // namespace
}  // namespace vorn::telemetry
