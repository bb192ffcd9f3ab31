#include "base/subprocess.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <future>
#include <memory>
#include <thread>

#include "base/process_progress.h"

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

// Another thread sees the pid and the output of a program that has not ended, and no pid once
// it has.
TEST(RunProcess, ProgressShowsTheRunningProgramAndWhatItWrote) {
  ProcessOptions options;
  options.timeout = 60s;
  options.progress = std::make_shared<ProcessProgress>();
  const std::shared_ptr<ProcessProgress> progress = options.progress;
  EXPECT_EQ(progress->running_pid(), std::nullopt);
  auto run = std::async(std::launch::async, [options] {
    return run_process({"bash", "-c", "echo started; echo warned >&2; exec sleep 60"}, options);
  });
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (progress->output().stderr_bytes.empty() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(10ms);
  }
  const ProcessOutput so_far = progress->output();
  EXPECT_EQ(so_far.stdout_bytes, "started\n");
  EXPECT_EQ(so_far.stderr_bytes, "warned\n");
  const std::optional<pid_t> pid = progress->running_pid();
  ASSERT_TRUE(pid.has_value());
  ASSERT_GT(*pid, 0);
  ::kill(*pid, SIGKILL);

  const auto ended = run.get();
  ASSERT_TRUE(ended);
  EXPECT_EQ(ended->exit_code, std::nullopt);
  EXPECT_EQ(ended->stdout_bytes, "started\n");
  EXPECT_EQ(progress->running_pid(), std::nullopt);
  EXPECT_EQ(progress->output().stdout_bytes, "started\n");
}

// A program the system collects itself (SIGCHLD ignored) cannot be waited for: the run fails,
// and the progress gives out its pid no longer, since it may soon be another process's.
TEST(RunProcess, AProgramThatCannotBeWaitedForLeavesNoPidInTheProgress) {
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGCHLD, &ignored, &before), 0);
  ProcessOptions options;
  options.progress = std::make_shared<ProcessProgress>();
  const auto ran = run_process({"true"}, options);
  ::sigaction(SIGCHLD, &before, nullptr);
  ASSERT_FALSE(ran);
  EXPECT_NE(ran.error().to_string().find("waiting for true failed"), std::string::npos)
      << ran.error().to_string();
  EXPECT_EQ(options.progress->running_pid(), std::nullopt);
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
