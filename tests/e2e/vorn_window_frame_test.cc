// The window's place across restarts under a window manager (openbox), which decorates the
// window with a title bar: the restored window comes back where it was.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_manager.h"
#include "tests/e2e/x_errors.h"

namespace vorn::e2e {
namespace {

// Where the window's content sits on the screen.
std::pair<int, int> content_position(const std::string& display_name, const std::string& xid) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return {-1, -1};
  int x = -1;
  int y = -1;
  Window child = 0;
  // A window manager puts the window inside its own frame, so the window's offset from its parent
  // says nothing of its place on the screen. Translating its corner (0, 0) to root coordinates
  // does: with the content's corner 30 px right of and 50 px below the root's, x and y become 30
  // and 50.
  const bool answered = without_x_errors(display, [&] {
    XTranslateCoordinates(display, std::stoul(xid), DefaultRootWindow(display), 0, 0, &x, &y,
                          &child);
  });
  // Closed before the result is looked at, so that both returns below release the connection.
  XCloseDisplay(display);
  if (!answered) return {-1, -1};
  return {x, y};
}

class VornWindowFrameTest : public VornProcessTest {};

TEST_F(VornWindowFrameTest, ARestartUnderAWindowManagerKeepsTheWindowInPlace) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  // Started ahead of the first run, so that even the reference position is taken from a managed
  // window.
  WindowManager openbox(xvfb.name(), root.path() / "openbox");
  ASSERT_TRUE(openbox.started()) << "openbox did not start";
  ASSERT_TRUE(eventually([&] { return managed(xvfb.name()); })) << "openbox never took the screen";

  std::vector<std::pair<int, int>> places;
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    auto vorn = start();
    const std::string xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(run_command(xid, "echo placed", "placed"));
    // Read while the program still runs, since the window is gone after quit.
    places.push_back(content_position(xvfb.name(), xid));
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
  }
  EXPECT_EQ(places[1], places[0]) << "moved to " << places[1].first << "," << places[1].second
                                  << " from " << places[0].first << "," << places[0].second;
  // Compared with the first run, not the second, so that a small shift at each restart adds up.
  EXPECT_EQ(places[2], places[0]) << "moved to " << places[2].first << "," << places[2].second
                                  << " from " << places[0].first << "," << places[0].second;
}

}  // namespace
}  // namespace vorn::e2e
