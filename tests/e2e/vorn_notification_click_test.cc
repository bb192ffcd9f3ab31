// A click on the desktop notification of a long command that finished while the real program's
// window was minimised (under openbox, on a session bus with a notification server) brings the
// window back: restored, shown and given the keyboard.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/vorn_under_window_manager.h"
#include "ui/platform/linux/testing/fake_notification_server.h"
#include "ui/platform/linux/testing/session_bus.h"

// After the test headers: Xlib defines names they use.
#include <X11/Xlib.h>

namespace vorn::e2e {
namespace {

class VornNotificationClickTest : public VornUnderWindowManagerTest {
 protected:
  // Whether the window is mapped and shown on the screen (a minimised window is unmapped).
  bool viewable() const {
    Display* display = XOpenDisplay(xvfb.name().c_str());
    if (display == nullptr) return false;
    XWindowAttributes attributes{};
    const bool shown = XGetWindowAttributes(display, std::stoul(xid), &attributes) != 0 &&
                       attributes.map_state == IsViewable;
    XCloseDisplay(display);
    return shown;
  }
  bool focused() const {
    auto focus = xdotool({"getwindowfocus"});
    return focus && focus->succeeded() && trimmed(focus->stdout_bytes) == xid;
  }
};

TEST_F(VornNotificationClickTest, ClickingTheNotificationRestoresTheMinimisedWindow) {
  VORN_REQUIRE_SESSION_BUS();
  vuvodo::linux_platform::testing::FakeNotificationServer server;
  ASSERT_TRUE(server.ok());
  write_user_defaults({{"Notifications", R"({"mode":"Enabled","is_long_running_enabled":true,)"
                                         R"("long_running_threshold":{"secs":1,"nanos":0},)"
                                         R"("is_password_prompt_enabled":false})"}});
  ASSERT_NO_FATAL_FAILURE(open_ready("notify-ready"));

  type_line(xid, "sleep 3; echo slept");
  (void)xdotool({"windowminimize", "--sync", xid});
  ASSERT_TRUE(eventually([&] { return !viewable(); })) << "the window manager did not minimise it";
  ASSERT_TRUE(eventually([&] { return !server.received().empty(); }, 30s))
      << "no notification for the long command";

  server.click(server.received().front().id);
  EXPECT_TRUE(eventually([&] { return viewable(); })) << "the window stays minimised";
  EXPECT_TRUE(eventually([&] { return focused(); })) << "the window does not take the keyboard";
  EXPECT_TRUE(run_command(xid, "echo back-again", "back-again"));
}

}  // namespace
}  // namespace vorn::e2e
