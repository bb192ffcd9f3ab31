/*
 * Runs two background jobs for the life of the app: one notes recent use, the other uploads queued
 * usage events. Both check their conditions once at the start and then hand a function to a shared
 * repeater. The repeater alternates between the pool, where the work runs, and a platform timer,
 * which just starts the next run.
 */
#include "app/startup/periodic_telemetry.h"

#include <functional>
#include <utility>

#include "app/config/flag_states.h"
#include "app/services/telemetry/upload_channel.h"
#include "base/logging.h"
#include "base/timer_queue.h"
#include "ui/core/last_user_action.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::startup {
namespace {

// Runs `work` on the pool now, and again `interval` after each run has ended. The waits hold no
// thread, and the repetition ends with the app's platform or pool.
struct Repeating {
  // Weak, so that a waiting timer or a queued run does not keep the platform or the pool alive;
  // when either is gone, the next lock fails and the chain stops.
  std::weak_ptr<vuvodo::platform::Platform> platform;
  std::weak_ptr<const vuvodo::Background> background;
  std::chrono::seconds interval;
  std::shared_ptr<const std::function<void()>> work;

  void run() const {
    auto pool = background.lock();
    if (!pool) return;
    // Captures a copy, since the object that starts the chain is a temporary; the copies share one
    // `work` function.
    pool->spawn([self = *this] {
      (*self.work)();
      auto owner = self.platform.lock();
      if (!owner) return;
      base::TimerQueue& timers = owner->main_thread_timers();
      // Counted from the end of the work, so runs never overlap: a 5-second upload with a
      // 30-second interval starts again after about 35 seconds.
      timers.schedule(timers.now() + self.interval, [self] { self.run(); }).detach();
    });
  }
};

void repeat(const vuvodo::App& app, std::chrono::seconds interval, std::function<void()> work) {
  app.update([&](vuvodo::MutableAppContext& cx) {
    Repeating{cx.platform, cx.background, interval,
              std::make_shared<const std::function<void()>>(std::move(work))}
        .run();
  });
}

std::int64_t unix_now() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void record_app_active_if_recent(std::string user_id, std::int64_t last_action,
                                 std::int64_t now) {
  // With a last action at 100, a `now` of 159 records and 160 does not.
  if (last_action + kAppActiveInterval.count() <= now) return;
  vuvodo::telemetry::record_app_active(
      std::move(user_id), vuvodo::telemetry::UtcDateTime(std::chrono::seconds(last_action)));
}

void start_active_usage_telemetry(const vuvodo::App& app,
                                  std::shared_ptr<const server::ServerApi> server_api) {
  if (!features::is_enabled(features::FeatureFlag::RecordAppActiveEvents) ||
      !telemetry::channel_allows_upload()) {
    return;
  }
  repeat(app, kAppActiveInterval, [server_api = std::move(server_api)] {
    // The user id is read on each run, so a change of user shows up at the next check.
    record_app_active_if_recent(server_api->user_id(), vuvodo::last_user_action_unix_timestamp(),
                                unix_now());
  });
}

void start_periodic_telemetry(const vuvodo::App& app,
                              std::shared_ptr<const server::ServerApi> server_api) {
  if (!telemetry::channel_allows_upload()) return;
  repeat(app, kTelemetryFlushInterval, [server_api = std::move(server_api)] {
    // A failed upload is just logged; the next run is scheduled all the same.
    if (auto flushed = server_api->telemetry_api().flush_events_to_segment(); !flushed) {
      base::logger("vorn")->info("Failed to flush events from Telemetry queue to Segment: {}",
                                 flushed.error().to_string());
    }
  });
}

}  // namespace vorn::startup
