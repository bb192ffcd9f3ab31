#include "base/subprocess.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(RunProcess, CollectsBothStreamsAndTheExitCode) {
  // More than a pipe buffer on each stream: both must be read while the program runs.
  const auto output =
      run_process({"bash", "-c", "head -c 200000 /dev/zero; head -c 200000 /dev/zero >&2; exit 3"});
  ASSERT_TRUE(output) << output.error().to_string();
  EXPECT_EQ(output->exit_code, 3);
  EXPECT_EQ(output->stdout_bytes.size(), 200000u);
  EXPECT_EQ(output->stderr_bytes.size(), 200000u);
  EXPECT_FALSE(output->succeeded());
}

TEST(RunProcess, ArgumentsAreNotReadByAShell) {
  const auto output = run_process({"printf", "%s", "a'b;$(echo c) d"});
  ASSERT_TRUE(output);
  EXPECT_EQ(output->stdout_bytes, "a'b;$(echo c) d");
}

TEST(RunProcess, StdinIsEmptyAndOptionsApply) {
  ProcessOptions options;
  options.working_directory = "/tmp";
  options.environment = {{"VORN_TEST_VALUE", "x y"}};
  const auto output =
      run_process({"bash", "-c", "cat; pwd; printf %s \"$VORN_TEST_VALUE\""}, options);
  ASSERT_TRUE(output);
  EXPECT_EQ(output->stdout_bytes, "/tmp\nx y");
}

TEST(RunProcess, TimeOutKillsTheProgramAndWhatItStarted) {
  ProcessOptions options;
  options.timeout = 300ms;
  const auto started = std::chrono::steady_clock::now();
  const auto output = run_process({"bash", "-c", "sleep 30 | cat"}, options);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error().message(), "bash timed out after 300 ms");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST(RunProcess, TooMuchOutputKillsTheProgramAndFails) {
  ProcessOptions options;
  options.max_output_bytes = 1 << 20;
  const auto started = std::chrono::steady_clock::now();
  const auto output = run_process({"bash", "-c", "yes | cat"}, options);
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error().message(), "bash wrote more than 1048576 bytes");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);

  const auto within = run_process({"bash", "-c", "head -c 1048576 /dev/zero"}, options);
  ASSERT_TRUE(within);
  EXPECT_EQ(within->stdout_bytes.size(), 1u << 20);
}

TEST(RunProcess, EndsWhenTheProgramEndsEvenIfAChildKeepsThePipes) {
  ProcessOptions options;
  options.timeout = 20s;
  const auto started = std::chrono::steady_clock::now();
  const auto output = run_process({"bash", "-c", "echo done; sleep 3 &"}, options);
  ASSERT_TRUE(output);
  EXPECT_EQ(output->stdout_bytes, "done\n");
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
}

TEST(RunProcess, UnknownProgramIsAnError) {
  const auto output = run_process({"vorn-no-such-program"});
  ASSERT_FALSE(output);
  EXPECT_EQ(output.error().message(),
            "failed to start vorn-no-such-program: No such file or directory");
}

TEST(RunProcess, SignalledProgramHasNoExitCode) {
  const auto output = run_process({"bash", "-c", "kill -9 $$"});
  ASSERT_TRUE(output);
  EXPECT_EQ(output->exit_code, std::nullopt);
}

}  // namespace
}  // namespace base
