// Channel and broadcast receivers polled as streams.

#include <gtest/gtest.h>

#include "base/broadcast.h"
#include "base/channel.h"
#include "base/test_stream.h"

namespace base {
namespace {

TEST(StreamPollTest, AnEmptyChannelWakesItsPollerOnceAtTheNextValueAndAtTheClose) {
  TestStreamPoller poller;
  auto [sender, receiver] = make_channel<int>();
  EXPECT_EQ(poller.poll(receiver), "pending");
  ASSERT_TRUE(sender.send(1));
  ASSERT_TRUE(sender.send(2));
  EXPECT_EQ(poller.wakes(), 1);  // the waker is used up until the next empty poll
  EXPECT_EQ(poller.poll(receiver), "1");
  EXPECT_EQ(poller.poll(receiver), "2");
  EXPECT_EQ(poller.poll(receiver), "pending");
  { auto closed = std::move(sender); }
  EXPECT_EQ(poller.wakes(), 2);
  EXPECT_EQ(poller.poll(receiver), "end");
}

TEST(StreamPollTest, ABroadcastReceiverWakesAtTheNextSendAndSkipsWhatItMissed) {
  TestStreamPoller poller;
  auto [sender, subscriber] = make_broadcast<int>(2, Overflow::kDropOldest);
  auto receiver = subscriber.subscribe();
  EXPECT_EQ(poller.poll(receiver), "pending");
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  EXPECT_EQ(poller.wakes(), 1);
  EXPECT_EQ(poller.poll(receiver), "2");
  EXPECT_EQ(poller.poll(receiver), "3");
  EXPECT_EQ(poller.poll(receiver), "pending");
  { auto closed = std::move(sender); }
  EXPECT_EQ(poller.wakes(), 2);
  EXPECT_EQ(poller.poll(receiver), "end");
}

}  // namespace
}  // namespace base
