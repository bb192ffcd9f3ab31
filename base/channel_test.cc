#include "base/channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace base {
namespace {

struct Tagged {
  int producer;
  int sequence;
};

TEST(ChannelTest, ManyProducersArriveInTheirOwnOrderAndCloseWhenAllAreGone) {
  constexpr int kProducers = 4;
  constexpr int kEach = 500;
  auto [sender, receiver] = make_channel<Tagged>();
  std::vector<std::thread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([p, s = sender] {
      for (int i = 0; i < kEach; ++i) {
        ASSERT_TRUE(s.send({p, i}));
      }
    });
  }
  { auto gone = std::move(sender); }

  std::vector<int> next(kProducers, 0);
  int total = 0;
  while (auto item = receiver.recv()) {
    EXPECT_EQ(item->sequence, next[item->producer]++);
    ++total;
  }
  for (auto& t : producers) {
    t.join();
  }
  EXPECT_EQ(total, kProducers * kEach);
  EXPECT_EQ(receiver.recv().error(), RecvError::kClosed);
}

TEST(ChannelTest, NonBlockingAndDeadlineReceives) {
  auto [sender, receiver] = make_channel<int>();
  EXPECT_EQ(receiver.try_recv().error(), RecvError::kEmpty);
  EXPECT_EQ(receiver.recv_until(std::chrono::steady_clock::now()).error(), RecvError::kTimedOut);

  ASSERT_TRUE(sender.send(7));
  EXPECT_EQ(receiver.recv_until(std::chrono::steady_clock::now()).value(), 7);

  ASSERT_TRUE(sender.send(8));
  { auto gone = std::move(sender); }
  // What was sent before the last sender went is still delivered.
  EXPECT_EQ(receiver.try_recv().value(), 8);
  EXPECT_EQ(receiver.try_recv().error(), RecvError::kClosed);
}

TEST(ChannelTest, BlockedReceiverWakesWhenTheLastSenderGoes) {
  auto [sender, receiver] = make_channel<int>();
  std::thread dropper([s = std::move(sender)]() mutable { auto gone = std::move(s); });
  EXPECT_EQ(receiver.recv().error(), RecvError::kClosed);
  dropper.join();
}

TEST(ChannelTest, SendAfterTheReceiverIsGoneHandsTheValueBack) {
  auto [sender, receiver] = make_channel<std::unique_ptr<int>>();
  { auto gone = std::move(receiver); }
  auto result = sender.send(std::make_unique<int>(3));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().reason, SendError::kClosed);
  EXPECT_EQ(*result.error().value, 3);
}

}  // namespace
}  // namespace base
