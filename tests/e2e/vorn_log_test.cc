// What the real program writes to its log in an ordinary session under Xvfb: thirty commands
// typed and a quit leave no error, no warning about redraws, and no typed key above trace.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

// The log's lines that hold every one of `words`.
std::vector<std::string> lines_with(const std::string& log, const std::vector<std::string>& words) {
  std::vector<std::string> found;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    bool all = true;
    for (const std::string& word : words) all = all && line.find(word) != std::string::npos;
    if (all) found.push_back(line);
  }
  return found;
}

class VornLogTest : public VornProcessTest {};

TEST_F(VornLogTest, ThirtyCommandsAndAQuitLogNoErrorNoRedrawWarningAndNoKeystrokeAtInfo) {
  ASSERT_NO_FATAL_FAILURE(open_ready("log-ready"));
  for (int command = 1; command <= 30; ++command) {
    const std::string marker = "typed-" + std::to_string(command);
    ASSERT_TRUE(run_command(xid, "echo " + marker, marker)) << state_of_last_started();
  }
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string() << state_of_last_started();
  EXPECT_TRUE(ended_cleanly(*ended));
  const std::string& log = ended->stdout_bytes;
  const struct {
    std::vector<std::string> words;
    const char* what;
  } unwanted[] = {
      {{"ERROR"}, "an error"},
      {{"WARN", "redraw_frame"}, "a redraw warning"},
      {{"INFO", "UserInsert"}, "a typed key at info"},
      {{"St7variant"}, "a mangled type name"},
  };
  for (const auto& entry : unwanted) {
    const std::vector<std::string> found = lines_with(log, entry.words);
    EXPECT_TRUE(found.empty()) << entry.what << ", " << found.size()
                               << " times, first: " << (found.empty() ? "" : found.front());
  }
}

}  // namespace
}  // namespace vorn::e2e
