/*
 * Drives a real FileWatcher over a temporary folder and checks the events that come out. The
 * callback collects them on the watcher's thread, and each test changes files, waits for quiet and
 * takes what has gathered.
 */
#include "base/file_watcher.h"

#include <gtest/gtest.h>

#include <mutex>

#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace base {
namespace {

using namespace std::chrono_literals;

class FileWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = FileWatcher::create(200ms, "test watcher", [this](FileEvent event) {
      std::lock_guard lock(mutex);
      events.push_back(std::move(event));
    });
    ASSERT_TRUE(created) << created.error().to_string();
    watcher = std::move(*created);
    ASSERT_TRUE(watcher->watch_recursive(dir.path()));
  }

  // What arrived once everything has been quiet for well over the delay.
  std::vector<FileEvent> settled() {
    // Three times the 200 ms delay, which leaves room for a slow machine.
    std::this_thread::sleep_for(600ms);
    std::lock_guard lock(mutex);
    // Leaves the list empty, so the next call returns only newer events.
    return std::exchange(events, {});
  }

  TempDir dir;
  std::mutex mutex;
  std::vector<FileEvent> events;
  // Declared last, so it is destroyed first: its thread is joined while the mutex and list that
  // the callback uses still exist.
  std::unique_ptr<FileWatcher> watcher;
};

TEST_F(FileWatcherTest, ABurstOnOnePathIsOneEvent) {
  // The five writes fall well within one delay, so they share one pending entry.
  for (int i = 0; i < 5; ++i) dir.write("a.yaml", std::to_string(i));
  auto seen = settled();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].paths, std::vector{dir.path() / "a.yaml"});
}

TEST_F(FileWatcherTest, AMoveIsOneRenameWithBothPaths) {
  dir.write("from/x.yaml", "x");
  std::filesystem::create_directories(dir.path() / "to");
  // Discards the events of the set-up, so that only the move is counted below.
  settled();
  std::filesystem::rename(dir.path() / "from/x.yaml", dir.path() / "to/x.yaml");
  auto seen = settled();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, FileEvent::Kind::kRename);
  EXPECT_EQ(seen[0].paths, (std::vector{dir.path() / "from/x.yaml", dir.path() / "to/x.yaml"}));
}

TEST_F(FileWatcherTest, FoldersMadeLaterAreWatched) {
  std::filesystem::create_directories(dir.path() / "new/deeper");
  // Also gives the watcher time to add both new folders before a file is written there.
  settled();
  dir.write("new/deeper/file.yaml", "x");
  auto seen = settled();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].paths, std::vector{dir.path() / "new/deeper/file.yaml"});
  std::filesystem::remove(dir.path() / "new/deeper/file.yaml");
  seen = settled();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, FileEvent::Kind::kRemove);
}

TEST_F(FileWatcherTest, AMissingFolderCannotBeWatched) {
  // The watch on the top folder itself fails here, which is the failure that gets reported.
  EXPECT_FALSE(watcher->watch_recursive(dir.path() / "missing"));
}

}  // namespace
}  // namespace base
