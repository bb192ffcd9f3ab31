// The palettes of the real program under Xvfb, opened from the keyboard as a user does
// (Ctrl+Shift stands for the command key on this build): the command palette runs the chosen
// binding on the pane that had the focus, and the launch-configuration palette lists the
// configurations of the configuration folder and opens the chosen one. What the program did is
// read back from its session database.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_manager.h"

namespace vorn::e2e {
namespace {

class VornPalettesTest : public VornProcessTest {
 protected:
  void open() {
    ASSERT_NO_FATAL_FAILURE(open_ready("palettes-ready"));
    const std::vector<SavedPane> panes = saved_panes_become(1);
    ASSERT_EQ(panes.size(), 1u);
    first_pane = panes[0].uuid;
  }

  // Opens the command palette in `window` (the first one by default) and chooses the first row
  // the query leaves.
  void choose(const std::string& query, std::string window = {}) {
    (void)xdotool({"windowfocus", "--sync", window.empty() ? xid : window});
    (void)xdotool({"key", "ctrl+shift+p"});
    (void)xdotool({"type", "--delay", "30", query});
    (void)xdotool({"key", "Return"});
  }

  int saved_windows() const {
    const std::vector<std::string> count = saved_values("SELECT COUNT(*) FROM windows");
    return count.empty() ? -1 : std::stoi(count.front());
  }

  // The window the window manager has made active.
  std::string active_window() const {
    auto active = xdotool({"getactivewindow"});
    return active && active->succeeded() ? trimmed(active->stdout_bytes) : std::string();
  }
  // A shown window of the program other than the first one.
  std::string other_window() const {
    auto found = xdotool({"search", "--onlyvisible", "--class", "vorn"});
    if (!found || !found->succeeded()) return {};
    std::istringstream lines(found->stdout_bytes);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line != xid) return line;
    }
    return {};
  }

  std::string first_pane;
};

TEST_F(VornPalettesTest, TheCommandPaletteSplitsThePaneThatHadFocus) {
  ASSERT_NO_FATAL_FAILURE(open());
  choose("split pane right");
  EXPECT_EQ(saved_panes_become(2).size(), 2u) << "the chosen split did not run";
  // The palette closed and the focus went back to a pane: typing reaches a shell.
  EXPECT_TRUE(run_command(xid, "echo after-palette", "after-palette"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornPalettesTest, TheLaunchConfigurationPaletteOpensTheChosenConfiguration) {
  const fs::path home = root.path() / "home";
  fs::create_directories(home / ".vorn" / "launch_configurations");
  std::ofstream(home / ".vorn" / "launch_configurations" / "two_panes.yaml")
      << "name: Two Panes\n"
         "windows:\n"
         "  - tabs:\n"
         "      - layout:\n"
         "          split_direction: horizontal\n"
         "          panes:\n"
         "            - cwd: /tmp\n"
         "            - cwd: /usr\n";
  extra_environment = {{"VORN_CONFIG_DIR", home.string()}};
  ASSERT_NO_FATAL_FAILURE(open());
  choose("#two");
  // A new window with two shells: slow on a loaded machine.
  EXPECT_TRUE(eventually([&] { return saved_windows() == 2; }, 60s)) << saved_windows();
  EXPECT_TRUE(eventually([&] { return panes_in("/tmp") == 1 && panes_in("/usr") == 1; }, 60s))
      << fmt::format("{}",
                     fmt::join(saved_values("SELECT IFNULL(cwd, 'NULL') FROM pane_leaves"), ", "));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// "@" turns the command palette into the sessions of every window; choosing the session of the
// other tab by its last command makes that tab active with its pane focused, so what is typed
// next runs there. (Without a window manager under Xvfb, raising another window cannot be
// observed; the same action does both.)
TEST_F(VornPalettesTest, TheNavigationPaletteFocusesTheChosenSession) {
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "echo nav-target-one", "nav-target-one"));
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();
  ASSERT_TRUE(run_command(xid, "echo in-second-tab", "in-second-tab"));
  ASSERT_EQ(panes_that_ran("echo nav-target-one"), std::vector<std::string>{first_pane});

  choose("@nav-target");
  type_line(xid, "echo typed-after-navigation");
  EXPECT_TRUE(eventually(
      [&] {
        return panes_that_ran("echo typed-after-navigation") ==
               std::vector<std::string>{first_pane};
      },
      60s))
      << "the command did not run in the chosen session";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Under a window manager, "@" in the second window lists the session of the first one too; choosing
// it by its last command raises the first window and focuses that pane, so that keys typed next,
// wherever the window manager sends them, run there.
TEST_F(VornPalettesTest, TheNavigationPaletteRaisesTheWindowOfTheChosenSession) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  WindowManager openbox(xvfb.name(), root.path() / "openbox");
  ASSERT_TRUE(openbox.started()) << "openbox did not start";
  ASSERT_TRUE(eventually([&] { return managed(xvfb.name()); })) << "openbox never took the screen";
  ASSERT_NO_FATAL_FAILURE(open());
  ASSERT_TRUE(run_command(xid, "echo in-first-window", "in-first-window"));

  press(xid, "ctrl+shift+n");
  ASSERT_TRUE(eventually([&] { return saved_windows() == 2; }, 30s)) << saved_windows();
  std::string second;
  ASSERT_TRUE(eventually([&] { return !(second = other_window()).empty(); }));
  EXPECT_TRUE(eventually([&] { return active_window() == second; }))
      << "the new window did not become active: " << active_window();
  ASSERT_TRUE(run_command(second, "echo in-second-window", "in-second-window"));

  choose("@in-first-window", second);
  EXPECT_TRUE(eventually([&] { return active_window() == xid; }))
      << "the chosen session's window was not raised: " << active_window();
  // No focus request of the test's own: the keys go where the window manager sends them.
  (void)xdotool({"type", "--delay", "30", "echo typed-after-raise"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually(
      [&] {
        return panes_that_ran("echo typed-after-raise") == std::vector<std::string>{first_pane};
      },
      60s))
      << "the command did not run in the chosen session";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The command search is bound to ctrl-shift-I as written; Ctrl+Shift with a letter is the
// command key's chord on this build, so it is pressed as Ctrl+Alt+I. It lists the session's
// history with the newest command selected at the bottom: Enter puts that command in the input
// (what is typed next joins it), Ctrl+Shift+Return (cmd-Enter) runs it at once.
TEST_F(VornPalettesTest, TheCommandSearchPutsTheNewestCommandInTheInputOrRunsIt) {
  ASSERT_NO_FATAL_FAILURE(open_ready("search-ready", VORN_COMMAND_SEARCH_EXECUTABLE));
  ASSERT_TRUE(run_command(xid, "echo older-search-entry", "older-search-entry"));
  ASSERT_TRUE(run_command(xid, "echo newest-search-entry", "newest-search-entry"));
  const auto blocks_become = [&](const std::string& command, std::size_t count) {
    return eventually([&] { return blocks_of(command).size() == count; }, 30s);
  };

  // Keys reach the program in the order pressed, and each moves the keyboard before the next.
  press(xid, "ctrl+alt+i");
  (void)xdotool({"key", "Return"});
  (void)xdotool({"type", "--delay", "30", " chosen"});
  (void)xdotool({"key", "Return"});
  ASSERT_TRUE(blocks_become("echo newest-search-entry", 2));
  EXPECT_EQ(trimmed(blocks_of("echo newest-search-entry").back().output),
            "newest-search-entry chosen")
      << "Enter ran the command instead of putting it in the input";
  EXPECT_EQ(blocks_of("echo older-search-entry").size(), 1u);

  press(xid, "ctrl+alt+i");
  (void)xdotool({"key", "ctrl+shift+Return"});
  EXPECT_TRUE(blocks_become("echo newest-search-entry chosen", 2))
      << "cmd-Enter did not run the newest command";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
