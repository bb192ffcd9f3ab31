#include "base/broadcast.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace base {
namespace {

std::vector<int> drain(BroadcastReceiver<int>& receiver) {
  std::vector<int> taken;
  while (auto v = receiver.try_recv()) {
    taken.push_back(*v);
  }
  return taken;
}

TEST(BroadcastTest, EveryReceiverTakesEveryLaterMessageAndACopyStartsWhereItsSourceIs) {
  auto [sender, subscriber] = make_broadcast<int>(8, Overflow::kWait);
  ASSERT_TRUE(sender.send(0));  // before any receiver: nobody takes it
  auto first = subscriber.subscribe();
  ASSERT_TRUE(sender.send(1));
  ASSERT_TRUE(sender.send(2));
  EXPECT_EQ(first.try_recv().value(), 1);
  auto copy = first;
  auto late = subscriber.subscribe();
  ASSERT_TRUE(sender.send(3));

  EXPECT_EQ(drain(first), (std::vector<int>{2, 3}));
  EXPECT_EQ(drain(copy), (std::vector<int>{2, 3}));
  EXPECT_EQ(drain(late), (std::vector<int>{3}));
  EXPECT_EQ(first.try_recv().error().reason, RecvError::kEmpty);
}

TEST(BroadcastTest, ASubscriberWithoutAReceiverHoldsNothingBack) {
  auto [sender, subscriber] = make_broadcast<int>(2, Overflow::kWait);
  for (int i = 0; i < 100; ++i) {
    ASSERT_TRUE(sender.send(i));  // would wait for ever if anything were kept
  }
  auto receiver = subscriber.subscribe();
  ASSERT_TRUE(sender.send(100));
  EXPECT_EQ(drain(receiver), (std::vector<int>{100}));
}

TEST(BroadcastTest, WaitingSenderWaitsForTheSlowestReceiver) {
  auto [sender, subscriber] = make_broadcast<int>(2, Overflow::kWait);
  auto fast = subscriber.subscribe();
  auto slow = subscriber.subscribe();
  ASSERT_TRUE(sender.send(1));
  ASSERT_TRUE(sender.send(2));
  EXPECT_EQ(drain(fast), (std::vector<int>{1, 2}));

  std::atomic<bool> sent{false};
  std::thread producer([&, s = sender] {
    ASSERT_TRUE(s.send(3));
    sent = true;
  });
  // `slow` is two behind, so the send cannot finish before it takes one.
  EXPECT_FALSE(sent.load());
  EXPECT_EQ(slow.recv().value(), 1);
  producer.join();
  EXPECT_EQ(drain(slow), (std::vector<int>{2, 3}));
  EXPECT_EQ(drain(fast), (std::vector<int>{3}));
}

TEST(BroadcastTest, DroppingTheLaggingReceiverReleasesAWaitingSender) {
  auto [sender, subscriber] = make_broadcast<int>(1, Overflow::kWait);
  auto lagging = std::make_unique<BroadcastReceiver<int>>(subscriber.subscribe());
  ASSERT_TRUE(sender.send(1));
  std::thread producer([s = sender] { ASSERT_TRUE(s.send(2)); });
  lagging.reset();
  producer.join();
}

TEST(BroadcastTest, DropOldestTellsALaggingReceiverHowManyItMissed) {
  auto [sender, subscriber] = make_broadcast<int>(3, Overflow::kDropOldest);
  auto lagging = subscriber.subscribe();
  for (int i = 1; i <= 5; ++i) {
    ASSERT_TRUE(sender.send(i));  // never waits
  }
  auto lag = lagging.try_recv();
  ASSERT_FALSE(lag);
  EXPECT_EQ(lag.error().reason, RecvError::kLagged);
  EXPECT_EQ(lag.error().missed, 2u);
  EXPECT_EQ(drain(lagging), (std::vector<int>{3, 4, 5}));
}

TEST(BroadcastTest, DropOldestAccountsForEveryMessageWhileTheReceiverRuns) {
  constexpr int kMessages = 2000;
  auto [sender, subscriber] = make_broadcast<int>(2, Overflow::kDropOldest);
  std::thread receiving([receiver = subscriber.subscribe()]() mutable {
    std::uint64_t taken = 0;
    std::uint64_t missed = 0;
    int last = -1;
    while (true) {
      auto message = receiver.recv();
      if (message) {
        EXPECT_GT(*message, last);
        last = *message;
        ++taken;
      } else if (message.error().reason == RecvError::kLagged) {
        missed += message.error().missed;
      } else {
        EXPECT_EQ(message.error().reason, RecvError::kClosed);
        break;
      }
    }
    EXPECT_EQ(taken + missed, static_cast<std::uint64_t>(kMessages));
  });
  for (int i = 0; i < kMessages; ++i) {
    ASSERT_TRUE(sender.send(i));
  }
  { auto gone = std::move(sender); }
  receiving.join();
}

TEST(BroadcastTest, ClosesFromEitherSide) {
  {
    auto [sender, subscriber] = make_broadcast<int>(4, Overflow::kWait);
    auto receiver = subscriber.subscribe();
    ASSERT_TRUE(sender.send(1));
    { auto gone = std::move(sender); }
    EXPECT_EQ(receiver.recv().value(), 1);
    EXPECT_EQ(receiver.recv().error().reason, RecvError::kClosed);
  }
  {
    auto [sender, subscriber] = make_broadcast<int>(4, Overflow::kWait);
    auto receiver = subscriber.subscribe();
    { auto gone = std::move(subscriber); }
    ASSERT_TRUE(sender.send(1));  // the receiver still listens
    { auto gone = std::move(receiver); }
    auto refused = sender.send(2);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().reason, SendError::kClosed);
    EXPECT_EQ(refused.error().value, 2);
  }
}

TEST(BroadcastTest, RecvUntilTimesOutAndBlockedReceiverWakesOnClose) {
  auto [sender, subscriber] = make_broadcast<int>(4, Overflow::kWait);
  auto receiver = subscriber.subscribe();
  EXPECT_EQ(receiver.recv_until(std::chrono::steady_clock::now()).error().reason,
            RecvError::kTimedOut);
  std::thread closer([s = std::move(sender)]() mutable { auto gone = std::move(s); });
  EXPECT_EQ(receiver.recv().error().reason, RecvError::kClosed);
  closer.join();
}

TEST(BroadcastTest, ReceiversOnThreadsSeeEverySendersMessagesInOrder) {
  constexpr int kSenders = 2;
  constexpr int kEach = 500;
  auto [sender, subscriber] = make_broadcast<std::pair<int, int>>(4, Overflow::kWait);
  std::vector<std::thread> receivers;
  for (int r = 0; r < 3; ++r) {
    receivers.emplace_back([receiver = subscriber.subscribe()]() mutable {
      std::vector<int> next(kSenders, 0);
      int total = 0;
      while (auto message = receiver.recv()) {
        EXPECT_EQ(message->second, next[message->first]++);
        ++total;
      }
      EXPECT_EQ(total, kSenders * kEach);
    });
  }
  std::vector<std::thread> senders;
  for (int s = 0; s < kSenders; ++s) {
    senders.emplace_back([s, copy = sender] {
      for (int i = 0; i < kEach; ++i) ASSERT_TRUE(copy.send({s, i}));
    });
  }
  { auto gone = std::move(sender); }
  for (auto& t : senders) t.join();
  for (auto& t : receivers) t.join();
}

}  // namespace
}  // namespace base
