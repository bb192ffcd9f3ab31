/*
 * Adds up focused time per user and UTC day and hands out finished totals as reports. Each focus
 * change first settles a change of user, then closes a day that has ended, and only then opens or
 * adds a period, so time never lands in another user's total. The methods return the reports
 * instead of sending them.
 */
#include "app/services/telemetry/app_focus.h"

#include <utility>

#include "base/logging.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::telemetry {
namespace {

using std::chrono::days;
using std::chrono::floor;
using vuvodo::telemetry::UtcDateTime;

spdlog::logger& app_focus_log() {
  static const auto logger = base::logger("vuvodo::app_focus_telemetry");
  return *logger;
}

// Needs a user to be set, which `take` checks first. Casting cuts off below the millisecond:
// 5410.0015 s is reported as 5410.001.
DailyFocusReport report_of(const DailyAppFocusDuration& daily) {
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(daily.total_focused);
  return DailyFocusReport{*daily.user_id, static_cast<double>(millis.count()) / 1000.0,
                          UtcDateTime(floor<days>(daily.period_start))};
}

}  // namespace

std::optional<DailyFocusReport> DailyAppFocusDuration::try_record(UtcDateTime now) {
  // A clock set back to an earlier day also stops here, leaving the total and its start alone.
  if (floor<days>(now) <= floor<days>(period_start)) return std::nullopt;
  return take(now);
}

std::optional<DailyFocusReport> DailyAppFocusDuration::take(UtcDateTime now) {
  std::optional<DailyFocusReport> report;
  if (user_id && total_focused.count() > 0) report = report_of(*this);
  // The restart happens even without a report, so an idle day still moves the start to `now`.
  total_focused = std::chrono::nanoseconds{0};
  period_start = now;
  return report;
}

void AppFocusInfo::follow_user(UtcDateTime now, const std::optional<std::string>& user_id,
                               std::vector<DailyFocusReport>& reports) {
  if (user_id == daily_.user_id) return;
  // Has to come before the new id is stored, as the report takes its user from `daily_`.
  if (auto report = daily_.take(now)) reports.push_back(std::move(*report));
  daily_.user_id = user_id;
  last_focused_at_.reset();
}

void AppFocusInfo::add_open_period(UtcDateTime now) {
  if (!last_focused_at_) return;
  // The start is cleared even if the period is then dropped, so it cannot be counted twice.
  const std::chrono::nanoseconds period = now - *std::exchange(last_focused_at_, std::nullopt);
  if (period.count() <= 0) return;
  std::chrono::nanoseconds::rep sum = 0;
  if (__builtin_add_overflow(daily_.total_focused.count(), period.count(), &sum)) {
    app_focus_log().info("Unable to increase the running total daily app focus duration.");
    return;
  }
  daily_.total_focused = std::chrono::nanoseconds{sum};
}

std::vector<DailyFocusReport> AppFocusInfo::focus_gained(
    UtcDateTime now, const std::optional<std::string>& user_id) {
  std::vector<DailyFocusReport> reports;
  follow_user(now, user_id, reports);
  if (auto report = daily_.try_record(now)) reports.push_back(std::move(*report));
  // Signed out, no period opens.
  if (user_id) last_focused_at_ = now;
  return reports;
}

std::vector<DailyFocusReport> AppFocusInfo::focus_lost(UtcDateTime now,
                                                       const std::optional<std::string>& user_id) {
  std::vector<DailyFocusReport> reports;
  follow_user(now, user_id, reports);
  // A day that ended during the period is reported without it.
  if (auto report = daily_.try_record(now)) reports.push_back(std::move(*report));
  add_open_period(now);
  return reports;
}

std::vector<DailyFocusReport> AppFocusInfo::will_terminate(
    UtcDateTime now, const std::optional<std::string>& user_id) {
  std::vector<DailyFocusReport> reports = focus_lost(now, user_id);
  // Can add a second report: quitting at 01:00 after gaining focus at 23:00 gives yesterday's
  // total and then two hours for today.
  if (auto report = daily_.take(now)) reports.push_back(std::move(*report));
  return reports;
}

void record_daily_focus(const DailyFocusReport& report) {
  vuvodo::telemetry::record_event(report.user_id, std::string(kDailyAppFocusEvent),
                                  nlohmann::json(report.seconds), report.day);
}

}  // namespace vorn::telemetry
