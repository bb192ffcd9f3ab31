// The real program with two windows: the command history is the application's, so a shell of
// a window opened later is offered what a shell of the first window ran.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "tests/e2e/vorn_under_window_manager.h"

namespace vorn::e2e {
namespace {

using VornHistoryAcrossWindowsTest = VornUnderWindowManagerTest;

TEST_F(VornHistoryAcrossWindowsTest, UpInASecondWindowOffersWhatTheFirstWindowRan) {
  ASSERT_NO_FATAL_FAILURE(open_ready("across-windows-ready"));
  // bash writes its history file only when it ends: what the second window is offered can only
  // come from the history the program keeps.
  const std::string command = "echo crosswin_marker_$((6 * 7))";
  ASSERT_TRUE(run_command(xid, command, "crosswin_marker_42"));

  const std::string second = open_second_window();
  ASSERT_FALSE(second.empty()) << "ctrl+shift+n opened no window";
  ASSERT_TRUE(eventually([&] { return shells_ready(); }, kProgramStartWait))
      << "the second window's shell never bootstrapped";

  // Up brings the newest command into the second window's empty input and Return runs it there
  // (a first Return may only take the history menu's choice). The history is set up for the new
  // session off the main thread: an Up before that finds nothing, and is pressed again.
  const auto ran_in_both = [&] { return panes_that_ran("echo crosswin_marker").size() == 2; };
  for (int attempt = 0; attempt < 5 && !ran_in_both(); ++attempt) {
    press(second, "Up");
    std::this_thread::sleep_for(1s);
    for (int presses = 0; presses < 2 && !ran_in_both(); ++presses) {
      press(second, "Return");
      (void)eventually(ran_in_both, 4s);
    }
  }
  EXPECT_TRUE(ran_in_both()) << "the second window was not offered the first window's command";
  const std::vector<std::string> outputs = outputs_of("echo crosswin_marker");
  ASSERT_EQ(outputs.size(), 2u);
  EXPECT_NE(outputs[1].find("crosswin_marker_42"), std::string::npos) << outputs[1];
}

}  // namespace
}  // namespace vorn::e2e
