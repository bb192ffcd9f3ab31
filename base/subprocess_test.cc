#include "base/subprocess.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <future>
#include <memory>
#include <thread>

#include "base/process_progress.h"
#include "base/stop_signal.h"
#include "base/test_processes.h"
#include "base/test_temp_dir.h"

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

// A child that outlives the program ends with it only when asked: by default a run leaves what
// the program started on purpose (an ssh control master, say).
TEST(RunProcess, KillingTheGroupAtExitEndsWhatTheProgramLeftRunning) {
  const TempDir dir;
  for (const bool kill_group : {true, false}) {
    ProcessOptions options;
    options.working_directory = dir.path().string();
    options.kill_group_at_exit = kill_group;
    const auto output = run_process({"bash", "-c", "sleep 30 & echo $! > child"}, options);
    ASSERT_TRUE(output && output->succeeded());
    const std::optional<pid_t> child = pid_in((dir.path() / "child").string());
    ASSERT_TRUE(child);
    if (kill_group) {
      EXPECT_TRUE(process_goes(*child));
    } else {
      EXPECT_FALSE(process_gone(*child));
      ::kill(*child, SIGKILL);
    }
  }
}

// Raised from another thread, the stop ends the run at once, with what it started, even after
// the program closed its outputs; a run whose stop is already raised never starts.
TEST(RunProcess, AStopEndsTheRunAndEverythingItStarted) {
  const TempDir dir;
  ProcessOptions options;
  options.working_directory = dir.path().string();
  options.timeout = 60s;
  options.stop = std::make_shared<StopSignal>();
  auto run = std::async(std::launch::async, [options] {
    return run_process({"bash", "-c", "sleep 60 & echo $! > child; exec >&- 2>&-; wait"}, options);
  });
  std::optional<pid_t> child;
  ASSERT_TRUE(wait_until([&] { return (child = pid_in((dir.path() / "child").string())); }));
  const auto stopped_at = std::chrono::steady_clock::now();
  options.stop->raise();
  const auto ended = run.get();
  EXPECT_LT(std::chrono::steady_clock::now() - stopped_at, 5s);
  ASSERT_FALSE(ended);
  EXPECT_EQ(ended.error().message(), "bash was stopped");
  EXPECT_TRUE(process_goes(*child));

  const auto never = run_process({"bash", "-c", "touch started"}, options);
  ASSERT_FALSE(never);
  EXPECT_EQ(never.error().message(), "bash was stopped before it started");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "started"));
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
