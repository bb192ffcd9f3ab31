#include "app/throttle/throttle.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/channel.h"

namespace vorn::throttle {
namespace {

using namespace std::chrono_literals;

class ThrottleTest : public ::testing::Test {
 protected:
  // What the next poll gives: the item, or -1 for nothing yet and -2 for the end.
  int poll() {
    auto item = throttle.poll_next(cx);
    if (item) return *item;
    return item.error() == base::RecvError::kClosed ? -2 : -1;
  }
  // Moves the clock and runs the timers that fall due, as the main loop does.
  void advance(std::chrono::milliseconds by) {
    now += by;
    timers.run_due();
  }

  base::Deadline now = std::chrono::steady_clock::now();
  base::TimerQueue timers{[this] { return now; }};
  int wakes = 0;
  base::PollContext cx{base::Waker([this] { ++wakes; }), timers};
  std::pair<base::Sender<int>, base::Receiver<int>> channel = base::make_channel<int>();
  base::Sender<int>& sender = channel.first;
  Throttle<base::Receiver<int>> throttle{std::move(channel.second), 16ms};
};

TEST_F(ThrottleTest, TheFirstItemPassesAtOnceAndABurstCollapsesIntoOnePerPeriod) {
  ASSERT_TRUE(sender.send(1));
  EXPECT_EQ(poll(), 1);
  for (int i = 2; i <= 5; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  EXPECT_EQ(poll(), -1);
  advance(15ms);
  EXPECT_EQ(wakes, 0);  // the period has not ended
  EXPECT_EQ(poll(), -1);
  advance(1ms);
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(poll(), 5);  // the newest of the burst, starting a new period
  advance(16ms);
  EXPECT_EQ(poll(), -1);  // that period ended empty: idle again
  ASSERT_TRUE(sender.send(6));
  EXPECT_EQ(poll(), 6);
}

TEST_F(ThrottleTest, AnItemHeldWhenTheStreamEndsStillPassesAtTheEndOfThePeriod) {
  ASSERT_TRUE(sender.send(1));
  ASSERT_TRUE(sender.send(2));
  EXPECT_EQ(poll(), 1);
  { auto closed = std::move(sender); }
  EXPECT_EQ(poll(), -1);
  advance(16ms);
  EXPECT_EQ(poll(), 2);
  EXPECT_EQ(poll(), -2);
}

}  // namespace
}  // namespace vorn::throttle
