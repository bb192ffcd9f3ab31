#include "base/bounded_channel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace base {
namespace {

TEST(BoundedChannelTest, TrySendRefusesWhenFullAndHandsTheValueBack) {
  auto [sender, receiver] = make_bounded_channel<int>(2);
  ASSERT_TRUE(sender.try_send(1));
  ASSERT_TRUE(sender.try_send(2));
  auto refused = sender.try_send(3);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().reason, SendError::kFull);
  EXPECT_EQ(refused.error().value, 3);

  EXPECT_EQ(receiver.recv().value(), 1);
  ASSERT_TRUE(sender.try_send(3));
  EXPECT_EQ(receiver.recv().value(), 2);
  EXPECT_EQ(receiver.recv().value(), 3);
}

TEST(BoundedChannelTest, SendWaitsForRoom) {
  auto [sender, receiver] = make_bounded_channel<int>(1);
  ASSERT_TRUE(sender.send(1));
  std::atomic<bool> sent{false};
  std::thread producer([&, s = sender] {
    ASSERT_TRUE(s.send(2));
    sent = true;
  });
  // The queue is full, so the second send cannot have finished before this receive.
  EXPECT_FALSE(sent.load());
  EXPECT_EQ(receiver.recv().value(), 1);
  EXPECT_EQ(receiver.recv().value(), 2);
  producer.join();
  EXPECT_TRUE(sent.load());
}

TEST(BoundedChannelTest, WaitingSenderGetsItsValueBackWhenTheReceiverGoes) {
  auto [sender, receiver] = make_bounded_channel<int>(1);
  ASSERT_TRUE(sender.send(1));
  std::thread producer([s = sender] {
    auto result = s.send(2);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().reason, SendError::kClosed);
    EXPECT_EQ(result.error().value, 2);
  });
  { auto gone = std::move(receiver); }
  producer.join();
}

TEST(BoundedChannelTest, ProducersAndAConsumerThroughATinyQueue) {
  auto [sender, receiver] = make_bounded_channel<int>(2);
  std::thread a([s = sender] {
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(s.send(1));
  });
  std::thread b([s = std::move(sender)] {
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(s.send(2));
  });
  int sum = 0;
  while (auto v = receiver.recv()) {
    sum += *v;
  }
  a.join();
  b.join();
  EXPECT_EQ(sum, 3000);
}

}  // namespace
}  // namespace base
