#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "ui/telemetry/event.h"

namespace vorn::telemetry {

inline constexpr std::string_view kDailyAppFocusEvent = "Daily App Focus Duration (seconds)";

// One finished total: the user it belongs to, its seconds (to the millisecond) and midnight UTC
// of the day it began.
struct DailyFocusReport {
  std::string user_id;
  double seconds = 0;
  vuvodo::telemetry::UtcDateTime day;
  friend bool operator==(const DailyFocusReport&, const DailyFocusReport&) = default;
};

// The running focused time of one user since `period_start`.
struct DailyAppFocusDuration {
  std::chrono::nanoseconds total_focused{0};
  vuvodo::telemetry::UtcDateTime period_start;
  std::optional<std::string> user_id;

  // The total once a UTC day later than its start has begun, which starts a new total at `now`.
  std::optional<DailyFocusReport> try_record(vuvodo::telemetry::UtcDateTime now);
  // The total as it stands, which starts a new one at `now`; none while nothing is counted.
  std::optional<DailyFocusReport> take(vuvodo::telemetry::UtcDateTime now);
};

// How long the application has the focus each day, for the user signed in at the time. A
// sign-out stops the count and a sign-in starts one for that user; a clock set back adds
// nothing. Main thread only.
class AppFocusInfo {
 public:
  explicit AppFocusInfo(vuvodo::telemetry::UtcDateTime now) { daily_.period_start = now; }

  std::vector<DailyFocusReport> focus_gained(vuvodo::telemetry::UtcDateTime now,
                                             const std::optional<std::string>& user_id);
  std::vector<DailyFocusReport> focus_lost(vuvodo::telemetry::UtcDateTime now,
                                           const std::optional<std::string>& user_id);
  // At quit: the open period joins the total, which is reported whatever the day.
  std::vector<DailyFocusReport> will_terminate(vuvodo::telemetry::UtcDateTime now,
                                               const std::optional<std::string>& user_id);

  const DailyAppFocusDuration& daily() const { return daily_; }
  bool focused() const { return last_focused_at_.has_value(); }

 private:
  // A change of user ends the old user's total and any open period.
  void follow_user(vuvodo::telemetry::UtcDateTime now, const std::optional<std::string>& user_id,
                   std::vector<DailyFocusReport>& reports);
  void add_open_period(vuvodo::telemetry::UtcDateTime now);

  DailyAppFocusDuration daily_;
  std::optional<vuvodo::telemetry::UtcDateTime> last_focused_at_;
};

// Queues the report as its usage event.
void record_daily_focus(const DailyFocusReport& report);

}  // namespace vorn::telemetry
