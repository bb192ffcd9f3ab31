// Each way the real `vorn` program quits leaves its session database as the last change before
// the quit left it, once the process has ended: SIGTERM, `exit` in the last pane, and the last
// window closed with its last pane.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "app/settings/quake_mode_settings.h"
#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornQuitTest : public VornProcessTest {
 protected:
  // The shells running as children of `program`: one per pane it has started.
  static int shells_of(pid_t program) {
    int shells = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
      if (std::atoi(entry.path().filename().c_str()) <= 0) continue;
      std::ifstream stat_file(entry.path() / "stat");
      const std::string stat((std::istreambuf_iterator<char>(stat_file)), {});
      // "pid (name) state ppid ...": the name itself may hold spaces and parentheses.
      const size_t close = stat.rfind(')');
      if (close == std::string::npos || close + 4 > stat.size()) continue;
      if (stat.find("(bash)") == std::string::npos) continue;
      shells += std::atoi(stat.c_str() + close + 4) == program ? 1 : 0;
    }
    return shells;
  }
};

// The tab opened just before the signal is in the saved layout, though the program was never
// given time to write it before the quit began.
TEST_F(VornQuitTest, SigtermKeepsATabOpenedJustBefore) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo quit-ready", "quit-ready"));
  ASSERT_TRUE(saved_tabs_become(1)) << saved_tabs();
  const pid_t pid = pid_of(xid);
  ASSERT_GT(pid, 0);

  (void)xdotool({"key", "ctrl+shift+t"});
  // Its shell running shows the program has opened the tab.
  ASSERT_TRUE(eventually([&] { return shells_of(pid) == 2; })) << shells_of(pid);
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  EXPECT_EQ(saved_tabs(), 2);
}

// With the hotkey window on, the hotkey's registration holds the application's handles; the
// quit lets go of them before it waits for its threads, and ends with the layout on disk.
TEST_F(VornQuitTest, QuittingWithTheHotkeyOnEndsAtOnceWithTheLayoutSaved) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  settings::QuakeModeSettings quake;
  quake.keybinding = vuvodo::Keystroke{.ctrl = true, .alt = true, .key = "h"};
  std::string quake_json;
  settings::append_json(quake_json, quake);
  write_user_defaults({{"QuakeModeEnabled", "true"}, {"QuakeModeSettings", quake_json}});
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo hotkey-ready", "hotkey-ready"));
  (void)xdotool({"key", "ctrl+shift+t"});
  ASSERT_TRUE(saved_tabs_become(2)) << saved_tabs();

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  EXPECT_EQ(ended->stdout_bytes.find("did not end within"), std::string::npos)
      << ended->stdout_bytes;
  EXPECT_EQ(saved_tabs(), 2);
}

struct LastPaneQuit {
  const char* name;
  // Typed into the window's only pane, then `keys` pressed: this closes the pane and with it the
  // window.
  const char* text;
  const char* keys;
};

class VornLastPaneQuitTest : public VornQuitTest,
                             public ::testing::WithParamInterface<LastPaneQuit> {};

// Closing a pane forgets its blocks; the closing pane is the last, so the program quits right
// after, and the forgetting must be on disk by then.
TEST_P(VornLastPaneQuitTest, TheClosedPanesBlocksAreGoneOnceTheProgramHasEnded) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo closing-pane", "closing-pane"));

  if (*GetParam().text != '\0') {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"type", "--delay", "30", GetParam().text});
  }
  press(xid, GetParam().keys);
  ASSERT_EQ(vorn.wait_for(30s), std::future_status::ready) << "still running after the close";
  auto ended = vorn.get();
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
  EXPECT_TRUE(blocks_of("echo closing-pane").empty()) << ended->stdout_bytes << ended->stderr_bytes;
}

INSTANTIATE_TEST_SUITE_P(EachWay, VornLastPaneQuitTest,
                         ::testing::Values(LastPaneQuit{"ExitTyped", "exit", "Return"},
                                           LastPaneQuit{"LastWindowClosed", "", "ctrl+shift+w"}),
                         [](const ::testing::TestParamInfo<LastPaneQuit>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace vorn::e2e
