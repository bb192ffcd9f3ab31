// A test driver handed to the program's start-up drives the real root view in a real window
// under Xvfb: each step's key reaches the window's bindings, its assertions read the live
// store, and the program ends by itself once every step has passed.

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

using VornTestDriverTest = VornProcessTest;

TEST_F(VornTestDriverTest, TheDriverPlaysItsStepsAgainstTheRootViewAndEndsTheProgram) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start_program(VORN_DRIVEN_ROOT_VIEW_EXECUTABLE);
  ASSERT_EQ(vorn.wait_for(kProgramStartWait + 120s), std::future_status::ready)
      << state_of_last_started();
  const base::Result<base::ProcessOutput> ended = vorn.get();
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  const std::string& output = ended->stdout_bytes;
  EXPECT_TRUE(ended->succeeded()) << output;
  for (const char* line : {"Spawning integration test with 2 steps",
                           "Test step 'the root view shows a workspace' succeeded.",
                           "Test step 'the new-tab key adds a tab' succeeded."}) {
    EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
  }
}

}  // namespace
}  // namespace vorn::e2e
