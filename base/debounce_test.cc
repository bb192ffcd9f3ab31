/*
 * Drives a Debounce over a real channel with the poller's clock, which the tests advance by hand,
 * so the 40 ms delay is checked to the millisecond without sleeping.
 */
#include "base/debounce.h"

#include <gtest/gtest.h>

#include <chrono>

#include "base/channel.h"
#include "base/test_stream.h"

namespace base::debounce {
namespace {

using namespace std::chrono_literals;

class DebounceTest : public ::testing::Test {
 protected:
  std::string poll() { return poller.poll(debounce); }

  base::TestStreamPoller poller;
  // Must be declared before debounce, whose initialiser moves the receiver out of this pair;
  // members are initialised in declaration order.
  std::pair<base::Sender<int>, base::Receiver<int>> channel = base::make_channel<int>();
  base::Sender<int>& sender = channel.first;
  Debounce<base::Receiver<int>> debounce{std::move(channel.second), 40ms};
};

TEST_F(DebounceTest, OnlyTheNewestItemOfABurstPassesOnceTheStreamIsQuiet) {
  ASSERT_TRUE(sender.send(1));
  EXPECT_EQ(poll(), "pending");
  poller.advance(30ms);
  ASSERT_TRUE(sender.send(2));  // restarts the wait
  EXPECT_EQ(poll(), "pending");
  // Item 2 came at 30 ms, so it is due at 70 ms. This step reaches 69 ms, well past the 40 ms at
  // which item 1 would have been due.
  poller.advance(39ms);
  EXPECT_EQ(poll(), "pending");
  int before = poller.wakes();
  poller.advance(1ms);
  EXPECT_EQ(poller.wakes(), before + 1);
  EXPECT_EQ(poll(), "2");
  EXPECT_EQ(poll(), "pending");
}

// Moving the sender into a local that dies at once closes the channel. The clock is never
// advanced, so the item can only come out because the stream ended.
TEST_F(DebounceTest, AnItemHeldWhenTheStreamEndsPassesAtOnce) {
  ASSERT_TRUE(sender.send(1));
  { auto closed = std::move(sender); }
  EXPECT_EQ(poll(), "1");
  EXPECT_EQ(poll(), "end");
}

}  // namespace
}  // namespace base::debounce
