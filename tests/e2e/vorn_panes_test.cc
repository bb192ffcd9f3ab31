// The panes of the real program under Xvfb, driven from the keyboard and the mouse as a user
// does (Ctrl+Shift is the command chord): a split starts in the shell's directory, closing focuses
// a live pane, a divider drag stops at the minimum extent, maximizing gives the pane the whole tab,
// a killed shell closes only its pane, and the last close ends the program. What the program
// did is read back from its session database: the saved layout and each pane's blocks.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornPanesTest : public VornProcessTest {
 protected:
  // Starts the program and waits for its first shell.
  void open() {
    ASSERT_NO_FATAL_FAILURE(open_ready("first-pane-ready"));
    const std::vector<SavedPane> panes = saved_panes_become(1);
    ASSERT_EQ(panes.size(), 1u);
    first_pane = panes[0].uuid;
  }

  void press(const std::string& keys) { (void)xdotool({"key", keys}); }

  // Splits the focused pane to the right and gives the new pane, once its shell runs `marker`.
  std::string split_right(size_t panes_after, const std::string& marker) {
    press("ctrl+shift+d");
    const std::vector<SavedPane> panes = saved_panes_become(panes_after);
    if (panes.empty()) return {};
    const std::string added = active_pane();
    if (!run_command(xid, "echo " + marker, marker)) return {};
    return added;
  }

  // The last output of `command` that holds `expected`; empty when none came.
  std::string output_of(const std::string& command, const std::string& expected) {
    if (!run_command(xid, command, expected)) return {};
    const std::vector<std::string> outputs = outputs_of(command);
    return outputs.empty() ? std::string() : outputs.back();
  }

  // The columns that `stty size` reports in the focused pane.
  int columns(const std::string& marker) {
    const std::string output = output_of("stty size; echo " + marker, marker);
    int rows = 0;
    int cols = 0;
    return std::sscanf(output.c_str(), "%d %d", &rows, &cols) == 2 ? cols : 0;
  }

  static std::vector<std::string> uuids(const std::vector<SavedPane>& panes) {
    std::vector<std::string> out;
    for (const SavedPane& pane : panes) out.push_back(pane.uuid);
    return out;
  }

  bool still_running() { return vorn.wait_for(0s) != std::future_status::ready; }

  std::string first_pane;
};

TEST_F(VornPanesTest, ASplitStartsInTheDirectoryTheShellIsIn) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "cd /tmp && echo moved-to-tmp", "moved-to-tmp"));

  const std::string added = split_right(2, "split-ready");
  ASSERT_FALSE(added.empty()) << "no second pane";
  EXPECT_NE(added, first_pane);
  const std::string output = output_of("pwd; echo split-pwd", "split-pwd");
  EXPECT_EQ(output.substr(0, output.find_first_of("\r\n")), "/tmp") << output;
  EXPECT_EQ(panes_that_ran("echo split-pwd"), std::vector<std::string>{added});
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Ctrl+Shift+W closes the focused pane and the other takes what is typed; closing that last pane
// closes the tab and with it the window, which ends the program.
TEST_F(VornPanesTest, CtrlShiftWClosesTheFocusedPaneAndTheLastCloseEndsTheProgram) {
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string added = split_right(2, "second-ready");
  ASSERT_FALSE(added.empty()) << "no second pane";

  press("ctrl+shift+w");
  const std::vector<SavedPane> left = saved_panes_become(1);
  ASSERT_EQ(left.size(), 1u) << "the pane did not close";
  EXPECT_EQ(left[0].uuid, first_pane);
  EXPECT_TRUE(left[0].active);
  EXPECT_TRUE(run_command(xid, "echo back-in-the-first", "back-in-the-first"));
  EXPECT_EQ(panes_that_ran("echo back-in-the-first"), std::vector<std::string>{first_pane});

  press("ctrl+shift+w");
  ASSERT_EQ(vorn.wait_for(30s), std::future_status::ready) << "still running after the last close";
  auto ended = vorn.get();
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// Going to the previous pane does not touch the activation history [A, B, C], so its
// second-to-last entry is the pane being closed: focus must still land on a live pane.
TEST_F(VornPanesTest, ClosingAfterGoingToThePreviousPaneFocusesALivePane) {
  ASSERT_NO_FATAL_FAILURE(open());
  const std::string b = split_right(2, "b-ready");
  ASSERT_FALSE(b.empty()) << "no pane B";
  const std::string c = split_right(3, "c-ready");
  ASSERT_FALSE(c.empty()) << "no pane C";
  EXPECT_EQ(uuids(saved_panes()), (std::vector<std::string>{first_pane, b, c}));

  press("ctrl+shift+bracketleft");
  ASSERT_TRUE(eventually([&] { return active_pane() == b; })) << "B is not focused";
  press("ctrl+shift+w");
  const std::vector<SavedPane> left = saved_panes_become(2);
  ASSERT_EQ(uuids(left), (std::vector<std::string>{first_pane, c}));
  // The newest live pane of the history.
  EXPECT_EQ(active_pane(), c);
  EXPECT_TRUE(run_command(xid, "echo after-the-close", "after-the-close"));
  EXPECT_EQ(panes_that_ran("echo after-the-close"), std::vector<std::string>{c});
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The divider between two panes side by side, dragged far to the left in small steps, follows
// the mouse until the left pane is 50 px wide and stops there.
TEST_F(VornPanesTest, ADividerDragStopsAtTheMinimumExtent) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_FALSE(split_right(2, "drag-ready").empty()) << "no second pane";
  const auto [width, height] = window_size(xid);
  ASSERT_GT(width, 400);
  // Two equal panes and the 4 px divider between them span the window.
  const int divider = width / 2;
  const std::string y = std::to_string(height / 2);
  (void)xdotool({"mousemove", "--window", xid, std::to_string(divider), y});
  (void)xdotool({"mousedown", "1"});
  // Fast to near the minimum, then a pixel at a time past it.
  for (int x = divider - 5; x >= 0; x -= x > 100 ? 5 : 1) {
    (void)xdotool({"mousemove", "--window", xid, std::to_string(x), y});
  }
  (void)xdotool({"mouseup", "1"});

  std::vector<SavedPane> panes;
  ASSERT_TRUE(eventually([&] {
    panes = saved_panes();
    return panes.size() == 2 && panes[0].flex < 0.5 * panes[1].flex;
  })) << "the divider did not move";
  const double left = panes[0].flex / (panes[0].flex + panes[1].flex) * (width - 4);
  EXPECT_NEAR(left, 50, 0.5);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornPanesTest, MaximizingGivesThePaneTheWholeTabUntilRestored) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_FALSE(split_right(2, "maximize-ready").empty()) << "no second pane";
  const int split = columns("split-size");
  ASSERT_GT(split, 0);

  press("ctrl+alt+shift+Return");
  const int maximized = columns("maximized-size");
  EXPECT_GT(maximized, 2 * split - 4) << "split " << split;
  press("ctrl+alt+shift+Return");
  EXPECT_EQ(columns("restored-size"), split);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornPanesTest, AKilledShellClosesOnlyItsPane) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_FALSE(split_right(2, "victim-ready").empty()) << "no second pane";
  const std::string output = output_of("echo shell-pid=$$", "shell-pid=");
  const std::size_t at = output.find("shell-pid=");
  ASSERT_NE(at, std::string::npos) << output;
  const pid_t shell = static_cast<pid_t>(std::atoi(output.c_str() + at + 10));
  ASSERT_GT(shell, 1) << output;

  ASSERT_EQ(::kill(shell, SIGKILL), 0);
  const std::vector<SavedPane> left = saved_panes_become(1);
  ASSERT_EQ(left.size(), 1u) << "the killed shell's pane is still there";
  EXPECT_EQ(left[0].uuid, first_pane);
  EXPECT_TRUE(still_running());
  EXPECT_TRUE(run_command(xid, "echo the-other-runs-on", "the-other-runs-on"));
  EXPECT_EQ(panes_that_ran("echo the-other-runs-on"), std::vector<std::string>{first_pane});
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
