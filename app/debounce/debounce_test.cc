#include "app/debounce/debounce.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/channel.h"

namespace vorn::debounce {
namespace {

using namespace std::chrono_literals;

class DebounceTest : public ::testing::Test {
 protected:
  // What the next poll gives: the item, or -1 for nothing yet and -2 for the end.
  int poll() {
    auto item = debounce.poll_next(cx);
    if (item) return *item;
    return item.error() == base::RecvError::kClosed ? -2 : -1;
  }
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
  Debounce<base::Receiver<int>> debounce{std::move(channel.second), 40ms};
};

TEST_F(DebounceTest, OnlyTheNewestItemOfABurstPassesOnceTheStreamIsQuiet) {
  ASSERT_TRUE(sender.send(1));
  EXPECT_EQ(poll(), -1);
  advance(30ms);
  ASSERT_TRUE(sender.send(2));  // restarts the wait
  EXPECT_EQ(poll(), -1);
  advance(39ms);
  EXPECT_EQ(poll(), -1);
  int before = wakes;
  advance(1ms);
  EXPECT_EQ(wakes, before + 1);
  EXPECT_EQ(poll(), 2);
  EXPECT_EQ(poll(), -1);
}

TEST_F(DebounceTest, AnItemHeldWhenTheStreamEndsPassesAtOnce) {
  ASSERT_TRUE(sender.send(1));
  { auto closed = std::move(sender); }
  EXPECT_EQ(poll(), 1);
  EXPECT_EQ(poll(), -2);
}

}  // namespace
}  // namespace vorn::debounce
