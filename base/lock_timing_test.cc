/*
 * Checks lock timing through a real `FairMutex`: which thread a wait or hold is booked to, and
 * which locks count when recording is switched on and off around them.
 */
#include "base/lock_timing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

#include "base/fair_mutex.h"
#include "base/test_wait.h"
#include "base/thread_name.h"

namespace base {
namespace {

using namespace std::chrono_literals;

// The pointer leads into `all` and is good only while that vector lives; null means the thread
// recorded nothing.
const lock_timing::ThreadTimings* of_thread(const std::vector<lock_timing::ThreadTimings>& all,
                                            std::thread::id id) {
  auto it = std::find_if(all.begin(), all.end(), [&](const auto& t) { return t.thread == id; });
  return it == all.end() ? nullptr : &*it;
}

// The holder's hold and the waiter's wait both span the holder's sleep; each goes to its own
// thread, under the name it was given.
TEST(LockTimingTest, WaitsAndHoldsGoToTheThreadThatLocked) {
  FairMutex<int> mutex(0);
  lock_timing::start();
  std::thread::id holder_id;
  std::thread holder;
  {
    auto held = mutex.lock();
    holder = std::thread([&] {
      set_thread_name("holder");
      holder_id = std::this_thread::get_id();
      auto mine = mutex.lock();
      std::this_thread::sleep_for(20ms);
    });
    // The count takes in the main thread's own lock, so 2 means the other thread has queued up.
    // Only then does the sleep below count fully towards its wait.
    ASSERT_TRUE(wait_until([&] { return mutex.queued() == 2; }));
    std::this_thread::sleep_for(20ms);
  }
  // Joining makes `holder_id` readable here and lets the thread's hold be recorded before `stop`.
  holder.join();
  { auto again = mutex.try_lock(); }
  const auto all = lock_timing::stop();

  const auto* main = of_thread(all, std::this_thread::get_id());
  const auto* other = of_thread(all, holder_id);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->name, "holder");
  // The first lock and the later `try_lock` each leave one hold.
  ASSERT_EQ(main->holds.size(), 2u);
  EXPECT_GE(main->holds[0], 20ms);
  ASSERT_EQ(other->waits.size(), 1u);
  EXPECT_GE(other->waits[0], 20ms);
  EXPECT_GE(other->holds[0], 20ms);
}

TEST(LockTimingTest, RecordsOnlyLocksTakenWhileOn) {
  FairMutex<int> mutex(0);
  { auto before = mutex.lock(); }
  std::optional<FairMutex<int>::Guard> taken_while_off = mutex.lock();
  lock_timing::start();
  // Taken while off and let go while on, this lock must not be counted.
  taken_while_off.reset();
  { auto counted = mutex.lock(); }
  const auto all = lock_timing::stop();
  { auto after = mutex.lock(); }
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].holds.size(), 1u);
  // The earlier `stop` emptied the record, and the lock after it added nothing.
  EXPECT_TRUE(lock_timing::stop().empty());
}

}  // namespace
}  // namespace base
