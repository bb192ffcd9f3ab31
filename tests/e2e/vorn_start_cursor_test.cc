// The text cursor of the command input at start, under openbox: it is drawn before the user has
// typed anything, as soon as the window has the keyboard.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <utility>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The cursor is drawn in the theme's accent colour; nothing else in the lower part of a new
// window is.
constexpr Rgb kAccent{0x00, 0xC2, 0xFF};

class VornStartCursorTest : public VornUnderWindowManagerTest {};

TEST_F(VornStartCursorTest, TheInputShowsItsCursorBeforeAnyKey) {
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  // Wholly on the screen, which a window of the default size under a title bar is not: the
  // server reads back only what lies on the screen.
  (void)xdotool({"windowsize", xid, "800", "600"});
  ASSERT_TRUE(eventually([&] { return window_size(xid) == std::pair{800, 600}; }));
  ASSERT_TRUE(eventually([&] { return shells_ready(); }, kProgramStartWait))
      << "the shell never started";
  std::optional<Screenshot> shot;
  const bool drawn = eventually(
      [&] {
        shot = Screenshot::of(xvfb.name(), xid);
        if (!shot) return false;
        const Box lower{0, shot->height() * 3 / 4, shot->width() - 1, shot->height() - 1};
        return shot->find(kAccent, lower).has_value();
      },
      15s);
  EXPECT_TRUE(drawn) << "no cursor in the input";
  if (!drawn && shot) shot->save_for_failure("no-cursor");
}

}  // namespace
}  // namespace vorn::e2e
