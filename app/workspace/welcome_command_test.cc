// The welcome line run by real shells from a directory whose name is built to break out.

#include "app/workspace/welcome_command.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace vorn::workspace {
namespace {

TEST(WelcomeCommandTest, EveryShellPrintsTheTextAndRunsNothingFromThePath) {
  base::TempDir dir;
  // The name holds a space, both forms of command substitution, both kinds of quote and a
  // semicolon, each of which would split or end a badly quoted word.
  const std::filesystem::path hostile = dir.path() / "a b$(touch pwned)`touch pwned2`\"';x";
  std::filesystem::create_directories(hostile);
  const std::filesystem::path file = hostile / "welcome.txt";
  // The file holds a backslash and a t, not a tab; the tab expected below appears only if echo
  // interprets it.
  std::ofstream(file) << "hello\\tthere";
  for (const char* shell : {"/bin/bash", "/usr/bin/zsh", "/usr/bin/fish"}) {
    SCOPED_TRACE(shell);
    if (!std::filesystem::exists(shell)) GTEST_SKIP() << shell << " is not installed";
    base::ProcessOptions options;
    // A touch that did run would create its file here, where the checks below look.
    options.working_directory = dir.path().string();
    auto ran = base::run_process({shell, "-c", welcome_command(file)}, options);
    ASSERT_TRUE(ran.has_value()) << ran.error().to_string();
    EXPECT_TRUE(ran->succeeded()) << ran->stderr_bytes;
    EXPECT_EQ(ran->stdout_bytes, "hello\tthere\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned2"));
  }
}

}  // namespace
}  // namespace vorn::workspace
