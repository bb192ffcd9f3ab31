/*
 * Checks two background tasks of the application: one queues a record of recent user activity, the
 * other uploads the queued events. The first test calls the activity check directly with fixed
 * times; the rest start the tasks and step them through cycles with a clock that the test advances
 * by hand. Channel state and event queue are reached through static calls rather than owned by a
 * test, so the fixture installs the channel and empties the queue around its tests. A cycle has to
 * schedule its successor before the clock is advanced, or there is no timer to fall due.
 */
#include "app/startup/periodic_telemetry.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "base/test_http_server.h"
#include "base/test_wait.h"
#include "ui/core/last_user_action.h"
#include "ui/core/test_fixture.h"
#include "ui/telemetry/telemetry.h"

namespace vorn::startup {
namespace {

namespace queue = vuvodo::telemetry;
using base::http::testing::TestHttpServer;
using features::FeatureFlag;
using features::testing::ScopedFlag;

void install_channel(channel::Channel channel, std::string url = "") {
  channel::ChannelState::Record record;
  record.channel = channel;
  record.segment_url = std::move(url);
  record.segment_write_key = base::Secret("test-write-key");
  channel::ChannelState::set(record);
}

// The queued app-activity records, taken from the queue.
std::vector<queue::Event> app_active_records() {
  std::vector<queue::Event> active;
  // The flush empties the whole queue and events of other types are dropped here, so a second call
  // sees only what was queued since the first.
  for (auto& event : queue::flush_events()) {
    if (std::holds_alternative<queue::AppActive>(event.inner)) active.push_back(std::move(event));
  }
  return active;
}

// The limit is exclusive: an age of 59 seconds is recorded, 60 is not. A last action of 0 gives an
// age of 1,700,000,000 seconds and falls out by the same limit.
TEST(AppActiveCheckTest, OnlyAnActionUnderAMinuteOldIsRecordedAtItsTime) {
  struct Case {
    const char* name;
    std::int64_t last_action;
    bool recorded;
  };
  constexpr std::int64_t kNow = 1'700'000'000;
  const Case cases[] = {
      {"59 seconds ago", kNow - 59, true},
      {"60 seconds ago", kNow - 60, false},
      {"never", 0, false},
  };
  for (const Case& c : cases) {
    queue::flush_events();
    record_app_active_if_recent("user", c.last_action, kNow);
    const auto records = app_active_records();
    ASSERT_EQ(records.size(), c.recorded ? 1u : 0u) << c.name;
    if (c.recorded) {
      EXPECT_EQ(std::get<queue::AppActive>(records[0].inner).user_id, "user");
      // The record carries the time of the action, 1,699,999,941 in the first case, not the time
      // of the check.
      EXPECT_EQ(records[0].timestamp, queue::UtcDateTime(std::chrono::seconds(c.last_action)));
    }
  }
}

class PeriodicTelemetryTest : public vuvodo::testing::StoreTest {
 protected:
  PeriodicTelemetryTest() {
    // Members are built before this body runs, so the server already has its URL here.
    install_channel(channel::Channel::Stable, server_.url());
    queue::flush_events();
  }
  ~PeriodicTelemetryTest() override { queue::flush_events(); }

  base::TimerQueue& timers() { return platform->main_thread_timers(); }

  // Waits until a cycle has ended and scheduled the next one.
  bool next_cycle_scheduled() {
    return base::wait_until([&] { return timers().next_deadline().has_value(); });
  }

  // Lets the next cycle fall due and start.
  void run_next_cycle(std::chrono::seconds interval) {
    // The order matters: the timer becomes due only through the advance, and the idle run then
    // lets it fire.
    platform->advance_clock(interval);
    platform->run_until_idle();
  }

  TestHttpServer server_;
  std::shared_ptr<server::ServerApi> server_api_ = std::make_shared<server::ServerApi>();
};

TEST_F(PeriodicTelemetryTest, ActivityIsRecordedAtOnceAndEveryMinuteWhileTheFlagIsOn) {
  const ScopedFlag active(FeatureFlag::RecordAppActiveEvents, true);
  vuvodo::record_user_action_now();
  start_active_usage_telemetry(app, server_api_);

  // Round 0 checks the cycle that runs at the start, with the clock unmoved; round 1 checks the
  // one released by the advance at the end of round 0.
  for (int cycle = 0; cycle < 2; ++cycle) {
    ASSERT_TRUE(next_cycle_scheduled()) << cycle;
    EXPECT_EQ(timers().next_deadline(), timers().now() + kAppActiveInterval);
    // Taking the records out each round makes the expected count of one apply to that cycle alone.
    const auto records = app_active_records();
    ASSERT_EQ(records.size(), 1u) << cycle;
    EXPECT_EQ(std::get<queue::AppActive>(records[0].inner).user_id, server_api_->user_id());
    run_next_cycle(kAppActiveInterval);
  }
}

TEST_F(PeriodicTelemetryTest, NoActivityIsRecordedWithTheFlagOff) {
  const ScopedFlag active(FeatureFlag::RecordAppActiveEvents, false);
  vuvodo::record_user_action_now();
  start_active_usage_telemetry(app, server_api_);
  EXPECT_FALSE(timers().next_deadline().has_value());
  EXPECT_TRUE(app_active_records().empty());
}

TEST_F(PeriodicTelemetryTest, TheQueueIsUploadedAtOnceAndAgainAfterEachWait) {
  queue::record_event("user", "before the start", std::nullopt, queue::utc_now());
  start_periodic_telemetry(app, server_api_);
  // The clock has not moved: the first upload does not wait.
  ASSERT_TRUE(base::wait_until([&] { return server_.requests().size() == 1; }));
  // The server sees the request before the cycle has ended, so the timer needs a wait of its own.
  ASSERT_TRUE(next_cycle_scheduled());
  EXPECT_EQ(timers().next_deadline(), timers().now() + kTelemetryFlushInterval);

  queue::record_event("user", "after the first upload", std::nullopt, queue::utc_now());
  run_next_cycle(kTelemetryFlushInterval);
  // The server's request list is cumulative: two means one upload more than before.
  EXPECT_TRUE(base::wait_until([&] { return server_.requests().size() == 2; }));
}

TEST_F(PeriodicTelemetryTest, InternalChannelsRunNeitherTaskUnlessSandboxed) {
  const ScopedFlag active(FeatureFlag::RecordAppActiveEvents, true);
  for (const auto channel : {channel::Channel::Integration, channel::Channel::Local}) {
    install_channel(channel, server_.url());
    // With the flag on and a fresh action, the channel is what keeps the activity task from
    // running.
    vuvodo::record_user_action_now();
    start_active_usage_telemetry(app, server_api_);
    start_periodic_telemetry(app, server_api_);
    EXPECT_FALSE(timers().next_deadline().has_value());
    EXPECT_TRUE(app_active_records().empty());
  }
  {
    // The channel is still Local from the last round of the loop, so the sandbox flag makes the
    // difference. It is held only for the start call and is released before the wait below.
    const ScopedFlag sandboxed(FeatureFlag::WithSandboxSegment, true);
    start_periodic_telemetry(app, server_api_);
  }
  EXPECT_TRUE(next_cycle_scheduled());
}

}  // namespace
}  // namespace vorn::startup
