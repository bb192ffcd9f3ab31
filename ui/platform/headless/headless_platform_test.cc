/*
 * Drives the platform's main queue, clock and window opening as a test would, and checks what
 * comes back. Posted tasks wait until the test thread calls run_until_idle or run_until, so they
 * run on that thread and may touch its locals without a lock.
 */
#include "ui/platform/headless/headless_platform.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>
#include <thread>

namespace vuvodo::headless {
namespace {

TEST(HeadlessPlatformTest, TheCreatingThreadIsTheMainThread) {
  HeadlessPlatform platform;
  EXPECT_TRUE(platform.is_main_thread());
  // The async policy forces a new thread; a deferred call would run inside get() on this thread
  // and see the main thread.
  EXPECT_FALSE(std::async(std::launch::async, [&] { return platform.is_main_thread(); }).get());
}

TEST(HeadlessPlatformTest, TheMainQueueRunsOnlyWhenAskedAndDrainsWhatTasksPost) {
  HeadlessPlatform platform;
  std::vector<int> ran;
  platform.run_on_main_thread([&] {
    ran.push_back(1);
    platform.run_on_main_thread([&] { ran.push_back(2); });
  });
  EXPECT_TRUE(ran.empty());
  EXPECT_EQ(platform.run_until_idle(), 2u);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(HeadlessPlatformTest, RunUntilWaitsForWorkPostedFromOtherThreads) {
  HeadlessPlatform platform;
  bool done = false;
  // The worker only posts; the write to `done` happens on this thread inside run_until, so a plain
  // bool is enough.
  std::thread worker([&] { platform.run_on_main_thread([&] { done = true; }); });
  EXPECT_TRUE(platform.run_until([&] { return done; },
                                 std::chrono::steady_clock::now() + std::chrono::seconds(5)));
  worker.join();
  // A deadline that has already come must end the wait with false.
  EXPECT_FALSE(platform.run_until([] { return false; }, std::chrono::steady_clock::now()));
}

TEST(HeadlessPlatformTest, AManualClockMovesOnlyWhenAdvancedAndDueTimersRunWithTheQueue) {
  HeadlessPlatform platform(HeadlessClock::kManual);
  base::TimerQueue& timers = platform.main_thread_timers();
  auto start = timers.now();
  std::vector<std::string> ran;
  auto timer = timers.schedule(start + std::chrono::milliseconds(10), [&] {
    ran.push_back("timer");
    platform.run_on_main_thread([&] { ran.push_back("posted by the timer"); });
  });
  EXPECT_EQ(platform.run_until_idle(), 0u);
  EXPECT_EQ(timers.now(), start);
  // Advancing by exactly 10 ms lands on the deadline, which must already count as due.
  platform.advance_clock(std::chrono::milliseconds(10));
  EXPECT_EQ(timers.now(), start + std::chrono::milliseconds(10));
  // Two: the timer and the task it posted.
  EXPECT_EQ(platform.run_until_idle(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"timer", "posted by the timer"}));
}

TEST(HeadlessPlatformTest, OpenWindowFailsWhenToldTo) {
  HeadlessPlatform platform;
  platform.fail_next_open_window("no display");
  auto failed = platform.open_window(WindowId{0}, {});
  ASSERT_FALSE(failed.has_value());
  EXPECT_EQ(failed.error().message(), "no display");
  // The arranged failure is used up by one call.
  EXPECT_TRUE(platform.open_window(WindowId{1}, {}).has_value());
}

}  // namespace
}  // namespace vuvodo::headless
