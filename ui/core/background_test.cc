#include "ui/core/background.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <latch>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>

#include "base/test_wait.h"
#include "base/thread_name.h"

namespace vuvodo {
namespace {

struct PoolSize {
  long online_processors;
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
      seen->all_busy.arrive_and_wait();
      seen->recorded.count_down();
    });
  }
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
      return (count < 0 ? "Minus" : "") + std::to_string(count < 0 ? -count : count) +
             "Processors";
    });

TEST(BackgroundTest, WorkNotStartedWhenThePoolGoesIsDroppedUnrun) {
  auto started = std::make_shared<std::latch>(1);
  auto release = std::make_shared<std::latch>(1);
  auto never_run = std::make_shared<int>(0);
  std::weak_ptr<int> watch = never_run;
  {
    Background background(1);
    background.spawn([started, release] {
      started->count_down();
      release->wait();
    });
    started->wait();
    background.spawn([held = std::move(never_run)] { ++*held; });
  }
  EXPECT_TRUE(watch.expired());
  release->count_down();
}

// The threads of this process that carry a worker's name (the kernel keeps its first 15 bytes).
size_t running_workers() {
  size_t count = 0;
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    count += name == "background-exec" ? 1 : 0;
  }
  return count;
}

TEST(BackgroundTest, TheWorkersEndWhenThePoolGoes) {
  ASSERT_TRUE(base::wait_until([] { return running_workers() == 0; }));
  std::optional<Background> background(std::in_place, 3);
  EXPECT_TRUE(base::wait_until([] { return running_workers() == 3; }));
  background.reset();
  EXPECT_TRUE(base::wait_until([] { return running_workers() == 0; }));
}

}  // namespace
}  // namespace vuvodo
