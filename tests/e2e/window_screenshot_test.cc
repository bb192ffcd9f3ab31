// The harness's screenshot of a window that has gone: no screenshot, and the test goes on (the X
// server's BadWindow or BadMatch once reached Xlib's default handler, which ends the process).

#include "tests/e2e/window_screenshot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "ui/platform/linux/testing/xvfb_display.h"

// Last: Xlib's macros would rename what comes after it.
#include <X11/Xlib.h>

#include "tests/e2e/x_errors.h"

namespace vorn::e2e {
namespace {

class WindowScreenshotTest : public ::testing::Test {
 protected:
  // A shown window of another client on the display; its id.
  std::string show_window(Display* owner) {
    const Window window =
        XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 40, 30, 0, 0, 0xFF0000);
    XMapWindow(owner, window);
    XSync(owner, False);
    return std::to_string(window);
  }

  vuvodo::linux_platform::testing::XvfbDisplay xvfb;
};

TEST_F(WindowScreenshotTest, AWindowThatHasGoneGivesNoScreenshot) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  Display* owner = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(owner, nullptr);
  const std::string xid = show_window(owner);
  const std::optional<Screenshot> shown = Screenshot::of(xvfb.name(), xid);
  ASSERT_TRUE(shown.has_value()) << "no screenshot of a shown window";
  EXPECT_EQ(shown->width(), 40);
  EXPECT_EQ(shown->height(), 30);

  XDestroyWindow(owner, std::stoul(xid));
  XSync(owner, False);
  EXPECT_FALSE(Screenshot::of(xvfb.name(), xid).has_value());
  XCloseDisplay(owner);
}

TEST_F(WindowScreenshotTest, AWindowWhoseClientQuitGivesNoScreenshot) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  Display* owner = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(owner, nullptr);
  const std::string xid = show_window(owner);
  ASSERT_TRUE(Screenshot::of(xvfb.name(), xid).has_value());
  // The client's windows go with its connection, as the program's go when it quits.
  XCloseDisplay(owner);
  EXPECT_FALSE(Screenshot::of(xvfb.name(), xid).has_value());
}

TEST_F(WindowScreenshotTest, AWindowNotShownGivesNoScreenshot) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  Display* owner = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(owner, nullptr);
  // Never mapped: its attributes are there, its pixels are not (BadMatch).
  const Window hidden = XCreateSimpleWindow(owner, DefaultRootWindow(owner), 0, 0, 20, 20, 0, 0, 0);
  XSync(owner, False);
  EXPECT_FALSE(Screenshot::of(xvfb.name(), std::to_string(hidden)).has_value());
  XCloseDisplay(owner);
}

// The error handler is one for the process: screenshots from several threads at once each get
// their own answer.
TEST_F(WindowScreenshotTest, ScreenshotsFromSeveralThreadsOfAWindowThatWentEachGiveNone) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  Display* owner = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(owner, nullptr);
  const std::string shown = show_window(owner);
  const std::string gone = show_window(owner);
  XDestroyWindow(owner, std::stoul(gone));
  XSync(owner, False);
  std::vector<int> shots_of_shown(4, 0);
  std::vector<int> shots_of_gone(4, 0);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < shots_of_shown.size(); ++i) {
    threads.emplace_back([&, i] {
      for (int round = 0; round < 10; ++round) {
        shots_of_shown[i] += Screenshot::of(xvfb.name(), shown).has_value();
        shots_of_gone[i] += Screenshot::of(xvfb.name(), gone).has_value();
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (size_t i = 0; i < shots_of_shown.size(); ++i) {
    EXPECT_EQ(shots_of_shown[i], 10) << "thread " << i;
    EXPECT_EQ(shots_of_gone[i], 0) << "thread " << i;
  }
  XCloseDisplay(owner);
}

// The handler that was there before is back afterwards, and errors of other connections made
// while it is away still reach it.
TEST_F(WindowScreenshotTest, ThePreviousErrorHandlerIsRestored) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  static int seen = 0;
  const XErrorHandler mine = [](Display*, XErrorEvent*) {
    ++seen;
    return 0;
  };
  const XErrorHandler before = XSetErrorHandler(mine);
  Display* display = XOpenDisplay(xvfb.name().c_str());
  ASSERT_NE(display, nullptr);
  EXPECT_FALSE(without_x_errors(display, [&] {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, 0x7FFFFF, &attributes);
  }));
  EXPECT_EQ(seen, 0) << "the caught error reached the previous handler";
  EXPECT_TRUE(without_x_errors(display, [&] { XSync(display, False); }));
  XWindowAttributes attributes{};
  XGetWindowAttributes(display, 0x7FFFFF, &attributes);
  XSync(display, False);
  EXPECT_EQ(seen, 1) << "the previous handler is not back";
  XCloseDisplay(display);
  XSetErrorHandler(before);
}

}  // namespace
}  // namespace vorn::e2e
