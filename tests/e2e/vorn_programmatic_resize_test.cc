// A window resized through the X server alone, as tiling and snapping window managers resize it
// (`xdotool windowsize`, no drag), under openbox: each new size is drawn whole at that size, the
// same picture the window draws when it is uncovered, and typing goes on working. A window
// covered by another client and uncovered again shows its picture again.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The text cursor blinks; two shots of one picture may differ by it alone.
constexpr int kCursorWidth = 12;
constexpr int kCursorHeight = 40;

// Another client's window over the whole screen for a moment: the program's window is uncovered
// after it and draws its whole picture again.
void cover_and_uncover(const std::string& display_name) {
  Display* display = XOpenDisplay(display_name.c_str());
  ASSERT_NE(display, nullptr);
  const int screen = DefaultScreen(display);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  attributes.background_pixel = WhitePixel(display, screen);
  const Window cover =
      XCreateWindow(display, DefaultRootWindow(display), 0, 0, DisplayWidth(display, screen),
                    DisplayHeight(display, screen), 0, CopyFromParent, InputOutput, CopyFromParent,
                    CWOverrideRedirect | CWBackPixel, &attributes);
  XMapRaised(display, cover);
  XSync(display, False);
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  XDestroyWindow(display, cover);
  XCloseDisplay(display);
}

class VornProgrammaticResizeTest : public VornUnderWindowManagerTest {
 protected:
  // What the window shows now, and what it shows once uncovered: alike but for the cursor.
  void expect_drawn_whole(const std::string& what) {
    const std::optional<Screenshot> shown = Screenshot::settled(xvfb.name(), xid);
    ASSERT_TRUE(shown) << what << ": the window never held still";
    ASSERT_NO_FATAL_FAILURE(cover_and_uncover(xvfb.name()));
    const std::optional<Screenshot> redrawn = Screenshot::settled(xvfb.name(), xid);
    ASSERT_TRUE(redrawn) << what << ": the window never held still once uncovered";
    ASSERT_EQ(shown->width(), redrawn->width());
    ASSERT_EQ(shown->height(), redrawn->height());
    const std::optional<Box> differs = changed_area(*shown, *redrawn);
    if (differs) {
      EXPECT_LE(differs->right - differs->left + 1, kCursorWidth) << what;
      EXPECT_LE(differs->bottom - differs->top + 1, kCursorHeight) << what;
    }
    if (HasFailure()) {
      shown->save_for_failure(what + "-shown");
      redrawn->save_for_failure(what + "-uncovered");
    }
  }
};

TEST_F(VornProgrammaticResizeTest, EachSizeSetThroughTheServerIsDrawnWholeAndTypingWorks) {
  ASSERT_NO_FATAL_FAILURE(open_ready("resize-ready"));
  const std::pair<int, int> sizes[] = {{640, 480}, {900, 700}, {420, 760}};
  for (const std::pair<int, int>& wanted : sizes) {
    const auto [width, height] = wanted;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    SCOPED_TRACE(size);
    (void)xdotool({"windowsize", xid, std::to_string(width), std::to_string(height)});
    ASSERT_TRUE(eventually([&] { return window_size(xid) == wanted; }))
        << "the window did not take the size";
    ASSERT_NO_FATAL_FAILURE(expect_drawn_whole("resized-" + size));
    // Typing reaches the shell, and what it redraws lands where the rest of the picture is.
    ASSERT_TRUE(run_command(xid, "echo typed-at-" + size, "typed-at-" + size));
    ASSERT_NO_FATAL_FAILURE(expect_drawn_whole("typed-" + size));
  }
}

TEST_F(VornProgrammaticResizeTest, AWindowUncoveredByAnotherClientShowsItsPictureAgain) {
  ASSERT_NO_FATAL_FAILURE(open_ready("uncover-ready"));
  // Decorated, the window at its first size reaches past the screen, where it cannot be read.
  (void)xdotool({"windowsize", xid, "900", "700"});
  ASSERT_TRUE(eventually([&] { return window_size(xid) == std::pair{900, 700}; }));
  ASSERT_TRUE(run_command(xid, "seq 1 20", "20"));
  ASSERT_NO_FATAL_FAILURE(expect_drawn_whole("uncovered"));
}

}  // namespace
}  // namespace vorn::e2e
