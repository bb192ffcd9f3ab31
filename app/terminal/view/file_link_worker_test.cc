/*
 * Tests the candidate lookup directly, then the worker through its result channel. Small files in
 * a temporary directory serve as link targets, and missing names make a search longer. As results
 * come from another thread, the worker tests receive with a deadline of five seconds and pass over
 * results that is_current() rejects.
 */
#include "app/terminal/view/file_link_worker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/terminal/model/grid/test_points.h"
#include "base/test_temp_dir.h"

namespace vorn::terminal {
namespace {

using testing::cells;

namespace fs = std::filesystem;

// The range is a fixed filler; the tests look at the path and directory of a link.
FileLinkCandidate candidate(std::string path, std::optional<uint64_t> line = std::nullopt) {
  return {
      {WithinModel<PointRange>::AltScreen{cells(0, 0, 0, 5)}}, std::move(path), line, std::nullopt};
}

TEST(ComputeFileLinkTest, TheFirstExistingCandidateUnderTheDirectoryWins) {
  base::TempDir dir;
  dir.write("a.c", "x");
  fs::create_directories(dir.path() / "sub");
  const std::string wd = dir.path().string();
  struct Case {
    std::vector<FileLinkCandidate> candidates;
    std::optional<std::string> path;
  };
  for (const Case& c : std::initializer_list<Case>{
           {{candidate("missing"), candidate("a.c", 3)}, "a.c"},
           {{candidate("sub"), candidate("a.c")}, "sub"},
           {{candidate("sub", 4)}, std::nullopt},
           {{candidate("sub", 4), candidate("sub")}, std::nullopt},
           {{candidate(dir.path() / "a.c")}, (dir.path() / "a.c").string()},
           {{candidate("../" + dir.path().filename().string() + "/nothing")}, std::nullopt},
       }) {
    auto link = compute_file_link(c.candidates, wd);
    ASSERT_EQ(link.has_value(), c.path.has_value());
    if (!link) continue;
    const FileLink& file = std::get<HighlightedFile>(link->value).link;
    EXPECT_EQ(file.path, *c.path);
    EXPECT_EQ(file.working_directory, wd);
  }
}

TEST(FileLinkWorkerTest, OnlyTheNewestSearchIsCurrent) {
  base::TempDir dir;
  dir.write("a.c", "x");
  dir.write("b.c", "x");
  FileLinkWorker worker;
  auto results = worker.take_results();
  const uint64_t first = worker.search({candidate("a.c")}, dir.path().string());
  const uint64_t second = worker.search({candidate("b.c")}, dir.path().string());
  EXPECT_LT(first, second);
  std::optional<FileLinkResult> current;
  // The first search may be answered or be replaced while it waits, so its result is accepted here
  // but not required.
  while (!current) {
    auto result = results.recv_until(std::chrono::steady_clock::now() + std::chrono::seconds(5));
    ASSERT_TRUE(result);
    if (worker.is_current(*result)) {
      current = *result;
    } else {
      EXPECT_EQ(result->generation, first);
    }
  }
  ASSERT_TRUE(current->link);
  EXPECT_EQ(std::get<HighlightedFile>(current->link->value).link.path, "b.c");

  // Cancelling moves the generation on, so even the newest result already received turns stale.
  worker.cancel();
  EXPECT_FALSE(worker.is_current(*current));
}

// Threads named after the worker, by their name as Linux keeps it.
size_t worker_threads() {
  size_t count = 0;
  for (const auto& task : fs::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    std::getline(comm, name);
    // Asks whether the full name starts with the thread's, since Linux reports just "Compute file
    // pa". An empty name would match as well, so it is ruled out.
    if (std::string(FileLinkWorker::kThreadName).rfind(name, 0) == 0 && !name.empty()) ++count;
  }
  return count;
}

TEST(FileLinkWorkerTest, SearchesWaitBehindTheRunningOne) {
  base::TempDir dir;
  for (int i = 0; i < 50; ++i) dir.write(fmt::format("f{}.c", i), "x");
  FileLinkWorker worker;
  auto results = worker.take_results();
  size_t most = 0;
  for (int i = 0; i < 50; ++i) {
    std::vector<FileLinkCandidate> many;
    // The 200 missing paths come before the real one, to keep a search busy while the next is
    // asked for.
    for (int k = 0; k < 200; ++k) many.push_back(candidate(fmt::format("none{}", k)));
    many.push_back(candidate(fmt::format("f{}.c", i)));
    worker.search(std::move(many), dir.path().string());
    most = std::max(most, worker_threads());
  }
  EXPECT_LE(most, 1u);
  // The newest search is answered.
  while (true) {
    auto result = results.recv_until(std::chrono::steady_clock::now() + std::chrono::seconds(5));
    ASSERT_TRUE(result);
    // Earlier searches that did run are skipped, and those replaced while waiting send nothing;
    // the last one, for f49.c, must arrive.
    if (!worker.is_current(*result)) continue;
    ASSERT_TRUE(result->link);
    EXPECT_EQ(std::get<HighlightedFile>(result->link->value).link.path, "f49.c");
    break;
  }
}

}  // namespace
}  // namespace vorn::terminal
