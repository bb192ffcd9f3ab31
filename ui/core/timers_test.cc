/*
 * Schedules timers as a window's event dispatch would and checks when they make their view render
 * again. Requests are collected in a TimerRequests, handed to the store with schedule_timers, and
 * fire when the manual clock is advanced and the queue pumped. Tests call renders() after a
 * dispatch to discard earlier log entries, then again to count what the timers caused.
 */
#include "ui/common/timers.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <chrono>
#include <string>
#include <vector>

#include "base/logging.h"
#include "ui/core/test_fixture.h"

namespace vuvodo {
namespace {

using namespace std::chrono_literals;
using testing::StoreTest;

class TimersTest : public StoreTest {
 protected:
  // Reads the platform's manual clock, so deadlines computed from it line up with advance_clock.
  base::Deadline now() { return platform->main_thread_timers().now(); }

  // What one event dispatch of the window asked for.
  void dispatch(WindowId window_id, TimerRequests requests) {
    app.update(
        [&](MutableAppContext& store) { store.schedule_timers(window_id, std::move(requests)); });
  }

  size_t pending_timers() {
    return app.update([](MutableAppContext& store) { return store.timers.size(); });
  }

  // Renders since the last call.
  size_t renders() {
    // Counting also clears the log, so a call whose result is ignored serves as a reset.
    size_t count = std::count(log->begin(), log->end(), "root render");
    log->clear();
    return count;
  }
};

// Stops 1ms short of the 500ms deadline, where the timer must still be pending, then lands exactly
// on it. The log line must carry the id that notify_after returned.
TEST_F(TimersTest, ATimerNotifiesItsViewOnceItsDeadlineHasPassed) {
  auto window = open_window();
  auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(8);
  base::logger("vuvodo::core")->sinks().push_back(sink);
  TimerRequests requests;
  auto [id, deadline] = requests.notify_after(window.root_view.id(), 500ms, now());
  EXPECT_EQ(deadline, now() + 500ms);
  dispatch(window.window_id, std::move(requests));
  renders();
  platform->advance_clock(499ms);
  platform->run_until_idle();
  EXPECT_EQ(renders(), 0u);
  EXPECT_EQ(pending_timers(), 1u);
  platform->advance_clock(1ms);
  platform->run_until_idle();
  // Taken off before the expectations, so an ASSERT that returns early cannot leave the sink on
  // the shared logger.
  base::logger("vuvodo::core")->sinks().pop_back();
  EXPECT_EQ(renders(), 1u);
  EXPECT_EQ(pending_timers(), 0u);
  std::vector<std::string> lines = sink->last_formatted();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("notifying view observers and updating windows for timer id " +
                          std::to_string(id)),
            std::string::npos);
}

// The timer is already due when scheduled, yet it stays pending after the dispatch returns; firing
// takes a turn of the main queue.
TEST_F(TimersTest, AZeroDelayFiresOnTheNextTurnNotDuringTheDispatch) {
  auto window = open_window();
  TimerRequests requests;
  requests.notify_after(window.root_view.id(), 0ns, now());
  dispatch(window.window_id, std::move(requests));
  renders();
  EXPECT_EQ(pending_timers(), 1u);
  platform->run_until_idle();
  EXPECT_EQ(renders(), 1u);
}

// Both requests name the same view, so the ids must differ and neither may replace the other: one
// render at 10ms, one more at 20ms.
TEST_F(TimersTest, TwoRequestsInOneDispatchEachFireOnce) {
  auto window = open_window();
  TimerRequests requests;
  auto [first, first_deadline] = requests.notify_after(window.root_view.id(), 10ms, now());
  auto [second, second_deadline] = requests.notify_after(window.root_view.id(), 20ms, now());
  EXPECT_NE(first, second);
  dispatch(window.window_id, std::move(requests));
  renders();
  platform->advance_clock(10ms);
  platform->run_until_idle();
  EXPECT_EQ(renders(), 1u);
  platform->advance_clock(10ms);
  platform->run_until_idle();
  EXPECT_EQ(renders(), 1u);
  EXPECT_EQ(pending_timers(), 0u);
}

TEST_F(TimersTest, CancelledTimersNeverFire) {
  auto window = open_window();
  EntityId view = window.root_view.id();
  // Requested and cancelled in one dispatch.
  TimerRequests same;
  same.cancel(same.notify_after(view, 0ns, now()).first);
  dispatch(window.window_id, std::move(same));
  // Requested, then cancelled by a later dispatch.
  TimerRequests earlier;
  // The id is kept because the requests object is moved into the store, and cancelling later needs
  // nothing else.
  TimerId later_cancelled = earlier.notify_after(view, 5ms, now()).first;
  dispatch(window.window_id, std::move(earlier));
  TimerRequests later;
  later.cancel(later_cancelled);
  later.cancel(later_cancelled + 1000);  // never requested: ignored
  dispatch(window.window_id, std::move(later));
  renders();
  // Goes well past both deadlines, 0ns and 5ms, so a timer that survived cancelling would show.
  platform->advance_clock(1s);
  platform->run_until_idle();
  EXPECT_EQ(renders(), 0u);
  EXPECT_EQ(pending_timers(), 0u);
}

// Closing the window does not have to cancel the timer. It may still fire, but must leave the
// store without an entry and without an invalidation for a window that is gone.
TEST_F(TimersTest, ATimerForAClosedWindowFiresWithoutHarm) {
  auto window = open_window();
  TimerRequests requests;
  requests.notify_after(window.root_view.id(), 5ms, now());
  dispatch(window.window_id, std::move(requests));
  static_cast<headless::HeadlessWindow&>(*window.platform_window).close();
  platform->advance_clock(5ms);
  platform->run_until_idle();
  EXPECT_EQ(pending_timers(), 0u);
  EXPECT_TRUE(
      app.update([](MutableAppContext& store) { return store.window_invalidations.empty(); }));
}

}  // namespace
}  // namespace vuvodo
