/*
 * Runs real pools and checks how many workers they have, how these are named, and what a stop does
 * to running, queued and late work. The work and the test body meet through latches and atomics
 * rather than guessed delays wherever there is an event to wait for. That state is held by
 * `shared_ptr`, because a worker can outlast the scope that spawned its work. Durations are taken
 * on the steady clock and compared with `kStopWait` or with a much smaller limit. The last test
 * counts threads through `/proc`, so it needs Linux.
 */
#include "ui/core/background.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "base/test_wait.h"
#include "base/thread_name.h"

namespace vuvodo {
namespace {

struct PoolSize {
  long online_processors;
  // Its size also sets how many pieces of work the test spawns and how many arrivals the latches
  // expect.
  std::set<std::string> names;
};

class BackgroundPoolTest : public ::testing::TestWithParam<PoolSize> {};

TEST_P(BackgroundPoolTest, HasOneNamedWorkerPerOnlineProcessorAndAtLeastOne) {
  const PoolSize& size = GetParam();
  Background background(size.online_processors);
  // Each piece of work holds its worker until every worker is busy, so each runs on its own.
  // Shared, since a worker may still be leaving a latch when the test goes on.
  struct Seen {
    explicit Seen(std::ptrdiff_t workers) : all_busy(workers), recorded(workers) {}
    std::latch all_busy;
    std::latch recorded;
    std::mutex mutex;
    std::set<std::string> names;
  };
  auto seen = std::make_shared<Seen>(static_cast<std::ptrdiff_t>(size.names.size()));
  for (size_t i = 0; i < size.names.size(); ++i) {
    background.spawn([seen] {
      {
        std::lock_guard lock(seen->mutex);
        seen->names.insert(base::thread_name());
      }
      // The name is recorded before this point. With fewer workers than names the latch would
      // never open, and the test would hang instead of failing.
      seen->all_busy.arrive_and_wait();
      seen->recorded.count_down();
    });
  }
  // Once this returns, all the names are in the set.
  seen->recorded.wait();
  std::lock_guard lock(seen->mutex);
  EXPECT_EQ(seen->names, size.names);
}

INSTANTIATE_TEST_SUITE_P(
    Background, BackgroundPoolTest,
    ::testing::Values(PoolSize{8,
                               {"background-executor-0", "background-executor-1",
                                "background-executor-2", "background-executor-3",
                                "background-executor-4", "background-executor-5",
                                "background-executor-6", "background-executor-7"}},
                      PoolSize{0, {"background-executor-0"}},
                      PoolSize{-1, {"background-executor-0"}}),
    [](const ::testing::TestParamInfo<PoolSize>& info) {
      long count = info.param.online_processors;
      // A test name cannot contain a minus sign, so -1 becomes "Minus1Processors" and 8 becomes
      // "8Processors".
      return (count < 0 ? "Minus" : "") + std::to_string(count < 0 ? -count : count) +
             "Processors";
    });

// Shared with the work, which in a faulty pool could outlive the test's scope.
struct Progress {
  std::latch started{1};
  std::latch release{1};
  std::atomic<bool> finished{false};
  std::atomic<bool> queued_ran{false};
};

TEST(BackgroundTest, WorkRunningWhenThePoolGoesHasFinishedAndWorkNotStartedIsDroppedUnrun) {
  auto progress = std::make_shared<Progress>();
  auto never_run = std::make_shared<int>(0);
  std::weak_ptr<int> watch = never_run;
  {
    // With a single worker, the second piece of work has to stay in the queue while the first one
    // sleeps.
    Background background(1);
    background.spawn([progress] {
      progress->started.count_down();
      // 300 ms is well within the 2000 ms of `kStopWait`, so the stop sees this work finish and
      // joins the worker.
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      progress->finished = true;
    });
    // Without this wait the pool could go before the first work had started, and would then drop
    // it unrun.
    progress->started.wait();
    // The closure becomes the sole owner of the integer, so `watch` expires just when the queued
    // work is destroyed.
    background.spawn([progress, held = std::move(never_run)] {
      ++*held;
      progress->queued_ran = true;
    });
  }
  EXPECT_TRUE(progress->finished) << "the pool went while its work still ran";
  EXPECT_FALSE(progress->queued_ran);
  EXPECT_TRUE(watch.expired()) << "the queued work was kept";
}

TEST(BackgroundTest, LongWorkSeesTheStopAndTheStopDoesNotWaitForItToTimeOut) {
  auto progress = std::make_shared<Progress>();
  EXPECT_FALSE(Background::stop_requested()) << "off the pool";
  const auto stopped_at = [&] {
    Background background(2);
    background.spawn([progress] {
      progress->started.count_down();
      while (!Background::stop_requested()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
      progress->finished = true;
    });
    progress->started.wait();
    const auto start = std::chrono::steady_clock::now();
    background.stop();
    // The duration is computed before `background` is destroyed, so the second stop, made by the
    // destructor, is not timed.
    return std::chrono::steady_clock::now() - start;
  }();
  EXPECT_TRUE(progress->finished);
  // A stop that sat out its whole bound would take about 2000 ms and fail this check.
  EXPECT_LT(stopped_at, std::chrono::milliseconds(500));
}

TEST(BackgroundTest, WorkSpawnedAfterTheStopIsDroppedUnrun) {
  auto progress = std::make_shared<Progress>();
  auto never_run = std::make_shared<int>(0);
  std::weak_ptr<int> watch = never_run;
  Background background(1);
  background.stop();
  background.spawn([progress, held = std::move(never_run)] { progress->queued_ran = true; });
  // The refused work is destroyed before `spawn` hands back control, so no waiting is needed here.
  EXPECT_TRUE(watch.expired());
  // There is no event to wait for when nothing should happen, so this gives wrongly kept work time
  // to run.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(progress->queued_ran);
  background.stop();  // again: nothing to do
}

TEST(BackgroundTest, ThePoolGoneFromItsOwnWorkDoesNotWaitForThatWorker) {
  auto progress = std::make_shared<Progress>();
  auto background = std::make_shared<Background>(2);
  // The closure owns the pool that runs it. It is `mutable` so that it can give up that reference
  // itself.
  background->spawn([progress, last = background]() mutable {
    // Holds the work back until the test has dropped its own reference. Otherwise the test thread
    // could be the last holder, and the pool would stop from outside.
    progress->started.wait();
    last.reset();  // the last holder: the pool stops from its own worker
    progress->finished = true;
  });
  background.reset();
  const auto start = std::chrono::steady_clock::now();
  progress->started.count_down();
  EXPECT_TRUE(base::wait_until([&] { return progress->finished.load(); }));
  // A stop that waited for its own worker could not succeed and would use up all of `kStopWait`.
  EXPECT_LT(std::chrono::steady_clock::now() - start, Background::kStopWait);
}

// Work that never looks at the stop holds the stop no longer than the bound; its worker ends
// by itself once the work returns.
TEST(BackgroundTest, TheStopWaitsForBusyWorkAtMostItsBound) {
  auto progress = std::make_shared<Progress>();
  const auto stopped_in = [&] {
    Background background(1);
    background.spawn([progress] {
      progress->started.count_down();
      progress->release.wait();
      progress->finished = true;
    });
    progress->started.wait();
    const auto start = std::chrono::steady_clock::now();
    // The stop gives up on the blocked worker and detaches it, so the destructor's stop finds
    // nothing joinable and does not wait a second time.
    background.stop();
    return std::chrono::steady_clock::now() - start;
  }();
  EXPECT_GE(stopped_in, Background::kStopWait);
  EXPECT_LT(stopped_in, Background::kStopWait + std::chrono::seconds(1));
  EXPECT_FALSE(progress->finished);
  // Released only after the timing checks, so the work cannot have ended during the stop. The
  // detached worker still shares `progress`, which keeps the latch alive.
  progress->release.count_down();
  EXPECT_TRUE(base::wait_until([&] { return progress->finished.load(); }));
}

// The threads of this process that carry a worker's name (the kernel keeps its first 15 bytes).
size_t running_workers() {
  size_t count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    // A thread may end between the listing and this open. The read then fails, `name` stays empty
    // and the thread is not counted.
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    // "background-executor-2" is cut to "background-exec", so workers of every index match.
    count += name == "background-exec" ? 1 : 0;
  }
  return count;
}

TEST(BackgroundTest, TheWorkersEndWhenThePoolGoes) {
  // The count covers the whole process, and an earlier test may have left a detached worker that
  // is still ending.
  ASSERT_TRUE(base::wait_until([] { return running_workers() == 0; }));
  std::optional<Background> background(std::in_place, 3);
  // A worker sets its name only once it runs, so the count reaches 3 some time after the
  // constructor returns.
  EXPECT_TRUE(base::wait_until([] { return running_workers() == 3; }));
  background.reset();
  EXPECT_TRUE(base::wait_until([] { return running_workers() == 0; }));
}

}  // namespace
}  // namespace vuvodo
