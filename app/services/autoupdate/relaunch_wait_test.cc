/*
 * Runs the wait against a forked child that stands in for the old instance, then against values
 * that name no process worth waiting for.
 */
#include "app/services/autoupdate/relaunch_wait.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "app/services/autoupdate/updater_config.h"

namespace vorn::autoupdate {
namespace {

TEST(WaitForRelaunchingInstance, WaitsUntilTheOldProcessEnds) {
  int gate[2];
  ASSERT_EQ(::pipe(gate), 0);
  const pid_t old_instance = ::fork();
  ASSERT_GE(old_instance, 0);
  if (old_instance == 0) {
    // The child must close its own write end, or the read would never see end of file when the
    // parent closes the other one.
    char byte;
    ::close(gate[1]);
    (void)!::read(gate[0], &byte, 1);
    std::_Exit(0);
  }
  ::close(gate[0]);
  ::setenv(kRelaunchedFromPidVariable, std::to_string(old_instance).c_str(), 1);
  auto waited = std::async(std::launch::async, [] { wait_for_relaunching_instance(); });
  EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  ::close(gate[1]);
  // The child need not be reaped first: its pidfd is already readable once it has exited.
  waited.get();
  EXPECT_EQ(std::getenv(kRelaunchedFromPidVariable), nullptr);
  int status = 0;
  ::waitpid(old_instance, &status, 0);
}

TEST(WaitForRelaunchingInstance, ReturnsAtOnceWithoutAnInstanceToWaitFor) {
  // The last value is above the largest pid Linux hands out, so opening it fails.
  for (const char* value : {"", "abc", "1", "-5", "999999999"}) {
    ::setenv(kRelaunchedFromPidVariable, value, 1);
    wait_for_relaunching_instance(std::chrono::seconds(30));
    EXPECT_EQ(std::getenv(kRelaunchedFromPidVariable), nullptr) << value;
  }
  ::setenv(kRelaunchedFromPidVariable, std::to_string(::getpid()).c_str(), 1);
  wait_for_relaunching_instance(std::chrono::seconds(30));
  // The first call removed the variable, so this one finds none.
  wait_for_relaunching_instance(std::chrono::seconds(30));
}

}  // namespace
}  // namespace vorn::autoupdate
