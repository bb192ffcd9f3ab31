// A window of the real program asked for a tiny size through the X server, under openbox: the
// window keeps its minimum, its bash shells live on (bash dies of SIGFPE in a 1 x 2 pty), typing
// works once it grows again, and a restart brings back its tabs and blocks.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/vorn_under_window_manager.h"

namespace vorn::e2e {
namespace {

class VornTinyWindowTest : public VornUnderWindowManagerTest {};

TEST_F(VornTinyWindowTest, ATinyWindowKeepsItsShellsAndItsSavedSession) {
  ASSERT_NO_FATAL_FAILURE(open_ready("tiny-ready"));
  press(xid, "ctrl+shift+t");
  ASSERT_TRUE(saved_tabs_become(2)) << "ctrl+shift+t opened no tab";
  ASSERT_TRUE(run_command(xid, "echo before-tiny", "before-tiny"));

  (void)xdotool({"windowsize", xid, "60", "45"});
  // Time for a shell that dies at the size it was given to end, and the program with it.
  std::this_thread::sleep_for(std::chrono::seconds(3));
  ASSERT_EQ(shown_windows(), std::vector<std::string>{xid}) << "the window closed";
  const auto [tiny_width, tiny_height] = window_size(xid);
  EXPECT_GE(tiny_width, 320);
  EXPECT_GE(tiny_height, 200);

  (void)xdotool({"windowsize", xid, "900", "700"});
  ASSERT_TRUE(eventually([&] {
    return window_size(xid) == std::pair{900, 700};
  })) << "the window did not grow again";
  ASSERT_TRUE(run_command(xid, "echo grown-again", "grown-again"))
      << "typing after the window grew ran nothing";
  EXPECT_EQ(saved_tabs(), 2);

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));

  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window after the restart";
  EXPECT_TRUE(saved_tabs_become(2)) << "the restart lost the tabs";
  EXPECT_FALSE(blocks_of("before-tiny").empty()) << "the restart lost the blocks";
  EXPECT_TRUE(run_command(xid, "echo after-restart", "after-restart"));
}

}  // namespace
}  // namespace vorn::e2e
