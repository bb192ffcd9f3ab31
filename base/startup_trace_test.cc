/*
 * Takes the process-wide trace through marks, its finish and late calls, then checks the steps
 * kept in memory and the lines in the log file.
 */
#include "base/startup_trace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <time.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/logging.h"
#include "base/test_temp_dir.h"

namespace base::startup_trace {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads the clock that the trace uses, so the two can be compared.
std::chrono::milliseconds uptime() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::milliseconds(static_cast<long long>(now.tv_sec) * 1000 +
                                   now.tv_nsec / 1'000'000);
}

// The trace is the process's own, so one test holds its whole life.
TEST(StartupTrace, StepsCountFromTheProcessStartAndFinishWritesThemOnceToTheDebugLog) {
  TempDir dir;
  // Logging at debug level must be set up before `finish`, which writes its lines at that level
  // and only once.
  init_logging({.file_path = (dir.path() / "vorn.log").string(), .level = spdlog::level::debug});
  mark("main");
  mark("window");
  finish("first frame with the prompt");
  // The trace is finished by now, so neither this mark nor the second `finish` may add a step or a
  // line.
  mark("a later pane's shell");
  finish("a later prompt");
  // The file is read back below, so lines still held in a buffer must be written out first.
  logger("vorn::startup")->flush();

  const std::vector<Step> marked = steps();
  std::vector<std::string> names;
  for (const Step& step : marked) names.push_back(step.name);
  EXPECT_THAT(names, ElementsAre("main", "window", "first frame with the prompt"));
  EXPECT_LE(marked[0].since_exec, marked[1].since_exec);
  EXPECT_LE(marked[1].since_exec, marked[2].since_exec);
  // Since the process began, not since boot: no more than the machine has been up.
  EXPECT_GE(marked[0].since_exec.count(), 0);
  EXPECT_LT(marked[2].since_exec, uptime());

  std::istringstream log(dir.read("vorn.log"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  // One line for each kept step; more would mean that the second `finish` wrote as well.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_THAT(lines[0], HasSubstr("[DEBUG] start-up"));
  EXPECT_THAT(lines[0], HasSubstr("ms): main"));
  EXPECT_THAT(lines[2], HasSubstr("ms): first frame with the prompt"));
  init_logging({.file_path = (dir.path() / "after.log").string()});
}

}  // namespace
}  // namespace base::startup_trace
