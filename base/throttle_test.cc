/*
 * Drives a 16 ms throttle over an int channel on a hand-moved clock, so the timings are exact.
 * Polls come back as text, and the wake count shows whether the period's timer has fired.
 */
#include "base/throttle.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/channel.h"
#include "base/test_stream.h"

namespace base::throttle {
namespace {

using namespace std::chrono_literals;

class ThrottleTest : public ::testing::Test {
 protected:
  std::string poll() { return poller.poll(throttle); }

  base::TestStreamPoller poller;
  std::pair<base::Sender<int>, base::Receiver<int>> channel = base::make_channel<int>();
  base::Sender<int>& sender = channel.first;
  // Takes over the receiving end of `channel`, so it has to be declared after it.
  Throttle<base::Receiver<int>> throttle{std::move(channel.second), 16ms};
};

TEST_F(ThrottleTest, TheFirstItemPassesAtOnceAndABurstCollapsesIntoOnePerPeriod) {
  ASSERT_TRUE(sender.send(1));
  EXPECT_EQ(poll(), "1");
  // Sent with no poll in between, so the next poll takes in 2 to 5 and holds only 5.
  for (int i = 2; i <= 5; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  EXPECT_EQ(poll(), "pending");
  poller.advance(15ms);
  EXPECT_EQ(poller.wakes(), 0);  // the period has not ended
  EXPECT_EQ(poll(), "pending");
  poller.advance(1ms);
  EXPECT_EQ(poller.wakes(), 1);
  EXPECT_EQ(poll(), "5");  // the newest of the burst, starting a new period
  poller.advance(16ms);
  EXPECT_EQ(poll(), "pending");  // that period ended empty: idle again
  ASSERT_TRUE(sender.send(6));
  EXPECT_EQ(poll(), "6");
}

// Closing while 2 is held gives pending, then 2, then the end at once, although passing 2 started
// a new period.
TEST_F(ThrottleTest, AnItemHeldWhenTheStreamEndsStillPassesAtTheEndOfThePeriod) {
  ASSERT_TRUE(sender.send(1));
  ASSERT_TRUE(sender.send(2));
  EXPECT_EQ(poll(), "1");
  { auto closed = std::move(sender); }
  EXPECT_EQ(poll(), "pending");
  poller.advance(16ms);
  EXPECT_EQ(poll(), "2");
  EXPECT_EQ(poll(), "end");
}

}  // namespace
}  // namespace base::throttle
