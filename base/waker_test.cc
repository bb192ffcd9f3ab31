// Channel and broadcast receivers polled as streams.

#include "base/waker.h"

#include <gtest/gtest.h>

#include <atomic>

#include "base/broadcast.h"
#include "base/channel.h"
#include "base/poll_context.h"

namespace base {
namespace {

// Counts wake-ups. Members are initialised in the order declared, so `wakes` and `timers` must
// stay above `cx`, which is built from them.
class PollTest : public ::testing::Test {
 protected:
  std::atomic<int> wakes{0};
  TimerQueue timers;
  PollContext cx{Waker([this] { ++wakes; }), timers};
};

TEST_F(PollTest, AnEmptyChannelWakesItsPollerOnceAtTheNextValueAndAtTheClose) {
  auto [sender, receiver] = make_channel<int>();
  EXPECT_EQ(receiver.poll_next(cx).error(), RecvError::kEmpty);
  ASSERT_TRUE(sender.send(1));
  ASSERT_TRUE(sender.send(2));
  EXPECT_EQ(wakes, 1);  // the waker is used up until the next empty poll
  EXPECT_EQ(receiver.poll_next(cx).value(), 1);
  EXPECT_EQ(receiver.poll_next(cx).value(), 2);
  EXPECT_EQ(receiver.poll_next(cx).error(), RecvError::kEmpty);
  { auto closed = std::move(sender); }
  // The empty poll just before left the waker with the channel again, so closing it by destroying
  // the sender adds a second wake-up.
  EXPECT_EQ(wakes, 2);
  EXPECT_EQ(receiver.poll_next(cx).error(), RecvError::kClosed);
}

TEST_F(PollTest, ABroadcastReceiverWakesAtTheNextSendAndSkipsWhatItMissed) {
  // With room for two values, sending 1, 2 and 3 pushes out 1, and the receiver goes on at 2
  // without an error.
  auto [sender, subscriber] = make_broadcast<int>(2, Overflow::kDropOldest);
  auto receiver = subscriber.subscribe();
  EXPECT_EQ(receiver.poll_next(cx).error(), RecvError::kEmpty);
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  // One empty poll earns one wake-up, however many sends follow.
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(receiver.poll_next(cx).value(), 2);
  EXPECT_EQ(receiver.poll_next(cx).value(), 3);
  EXPECT_EQ(receiver.poll_next(cx).error(), RecvError::kEmpty);
  { auto closed = std::move(sender); }
  EXPECT_EQ(wakes, 2);
  EXPECT_EQ(receiver.poll_next(cx).error(), RecvError::kClosed);
}

}  // namespace
}  // namespace base
