/*
 * Checks the timer queue on a clock that the tests set by assigning `now`. Callbacks record their
 * names in `fired`, so both the set of timers that ran and their order can be compared, while
 * `earlier_deadlines` counts calls of the deadline hook.
 */
#include "base/timer_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace base {
namespace {

using namespace std::chrono_literals;

class TimerQueueTest : public ::testing::Test {
 protected:
  // The caller must keep the handle, since dropping it cancels the timer.
  TimerHandle at(std::chrono::milliseconds offset, std::string name) {
    return timers.schedule(start + offset, [this, name] { fired.push_back(name); });
  }

  const Deadline start = std::chrono::steady_clock::now();
  Deadline now = start;
  int earlier_deadlines = 0;
  TimerQueue timers{[this] { return now; }, [this] { ++earlier_deadlines; }};
  std::vector<std::string> fired;
};

TEST_F(TimerQueueTest, DueTimersRunEarliestFirstAndInSchedulingOrderForTies) {
  auto late = at(20ms, "late");
  auto tie_first = at(10ms, "tie 1");
  auto tie_second = at(10ms, "tie 2");
  auto early = at(5ms, "early");
  EXPECT_EQ(timers.next_deadline(), start + 5ms);
  now = start + 10ms;
  // At 10 ms the deadlines of 5, 10 and 10 ms are due, as one equal to the clock counts; 20 ms
  // stays.
  EXPECT_EQ(timers.run_due(), 3u);
  EXPECT_EQ(fired, (std::vector<std::string>{"early", "tie 1", "tie 2"}));
  EXPECT_EQ(timers.next_deadline(), start + 20ms);
  EXPECT_EQ(timers.run_due(), 0u);
}

TEST_F(TimerQueueTest, DestroyingOrCancellingAHandleStopsItsTimerDetachingDoesNot) {
  { auto dropped = at(1ms, "dropped"); }
  auto cancelled = at(1ms, "cancelled");
  cancelled.cancel();
  at(2ms, "detached").detach();
  // Both 1 ms callbacks are gone, so their heap entries are skipped.
  EXPECT_EQ(timers.next_deadline(), start + 2ms);
  now = start + 2ms;
  timers.run_due();
  EXPECT_EQ(fired, (std::vector<std::string>{"detached"}));
  EXPECT_EQ(timers.next_deadline(), std::nullopt);
}

TEST_F(TimerQueueTest, TimersScheduledByADueTimerWaitForTheNextRun) {
  std::optional<TimerHandle> chained;
  // Scheduled during the run, `chained` is already due but its id is too new, so the first call
  // returns 1.
  auto first = timers.schedule(start, [&] {
    fired.push_back("first");
    chained = at(0ms, "chained");
  });
  EXPECT_EQ(timers.run_due(), 1u);
  EXPECT_EQ(timers.run_due(), 1u);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "chained"}));
}

TEST_F(TimerQueueTest, TheLoopIsToldOnlyWhenANewTimerFallsDueFirst) {
  auto a = at(10ms, "a");
  auto b = at(20ms, "b");
  auto c = at(5ms, "c");
  // `a` enters an empty queue and `c` beats 10 ms; `b` at 20 ms changes nothing.
  EXPECT_EQ(earlier_deadlines, 2);
}

TEST_F(TimerQueueTest, AHandleOutlivingItsQueueIsHarmless) {
  TimerHandle orphan;
  {
    TimerQueue gone;
    orphan = gone.schedule(start, [] {});
  }
  // The state died with `gone`, so locking the weak pointer fails and the handle is merely
  // cleared.
  orphan.cancel();
}

}  // namespace
}  // namespace base
