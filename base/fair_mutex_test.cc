#include "base/fair_mutex.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "base/test_wait.h"

namespace base {
namespace {

TEST(FairMutexTest, WaitersAreServedInArrivalOrder) {
  FairMutex<std::vector<int>> order;
  std::vector<std::thread> waiters;
  {
    auto held = order.lock();
    for (int i = 0; i < 5; ++i) {
      waiters.emplace_back([&order, i] { order.lock()->push_back(i); });
      // The next thread starts only once this one has its ticket.
      EXPECT_TRUE(wait_until([&] { return order.queued() == static_cast<std::uint64_t>(i) + 2; }));
    }
  }
  for (auto& t : waiters) t.join();
  EXPECT_EQ(*order.lock(), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(FairMutexTest, TryLockNeverJumpsTheQueue) {
  FairMutex<int> mutex(0);
  std::atomic<bool> tried = false;
  std::thread waiter;
  {
    auto held = mutex.try_lock();
    ASSERT_TRUE(held);
    **held = 1;
    EXPECT_FALSE(mutex.try_lock());
    waiter = std::thread([&] {
      auto guard = mutex.lock();
      *guard += 1;
      // Holds on until the try below: released earlier, the lock would be free to take.
      while (!tried) std::this_thread::yield();
    });
    EXPECT_TRUE(wait_until([&] { return mutex.queued() == 2; }));
  }
  // Released, but the waiter's turn comes first, whether it has taken it yet or not.
  EXPECT_FALSE(mutex.try_lock());
  tried = true;
  waiter.join();
  auto free = mutex.try_lock();
  ASSERT_TRUE(free);
  EXPECT_EQ(**free, 2);
}

TEST(FairMutexTest, ExcludesConcurrentWriters) {
  FairMutex<int> counter(0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 1000; ++i) ++*counter.lock();
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(*counter.lock(), 4000);
}

#ifndef NDEBUG
TEST(FairMutexDeathTest, SecondLockFromTheHoldingThreadStops) {
  FairMutex<int> value(1);
  EXPECT_DEATH(
      {
        auto held = value.lock();
        auto again = value.lock();
      },
      "FairMutex locked again by the thread that holds it");
}
#endif

}  // namespace
}  // namespace base
