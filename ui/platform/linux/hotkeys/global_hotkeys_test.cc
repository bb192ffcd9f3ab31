/*
 * Tests the grab list as plain data, then the real grabs against an Xvfb server. In the fixture
 * xdotool presses keys on that server, and press_and_wait polls descriptor and calls dispatch, as
 * a main loop would, until the callback has filled pressed. A second connection plays the
 * competing client, once by holding the focus and once by asking for a combination already taken.
 * The Wayland test needs no server, since open gives up before connecting.
 */
#include "ui/platform/linux/hotkeys/global_hotkeys.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <vector>

#include "base/subprocess.h"
#include "base/test_log_capture.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/platform/linux/hotkeys/hotkey_grab.h"
#include "ui/platform/linux/testing/xvfb_display.h"

// Last: Xlib's macros (None, Bool, Status) clash with the names of other headers.
#include <X11/X.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace vuvodo::linux_platform {
namespace {

// A hotkey is grabbed as recorded: cmd here is Super, never the program's Ctrl+Shift.
Keystroke key(std::string_view text) { return parse_written_keystroke(text).value(); }

// For cmd-shift-k the expected masks are 0x41, 0x43, 0x51 and 0x53, in that order, since the
// vectors are compared element by element. The cases also cover a dropped meta, an upper-case
// letter, a Latin-1 character (0xe9) and one beyond it, U+0436, which becomes 0x01000436.
TEST(HotkeyGrabs, EachKeystrokeGrabsItsFourLockVariants) {
  constexpr unsigned int kNumLock = Mod2Mask;
  struct Case {
    const char* keystroke;
    unsigned long keysym;
    unsigned int modifiers;
  };
  const Case cases[] = {
      {"cmd-shift-k", XK_k, Mod4Mask | ShiftMask},
      {"ctrl-alt- ", XK_space, ControlMask | Mod1Mask},
      {"cmd-meta-k", XK_k, Mod4Mask},  // meta has no key
      {"shift-K", XK_k, ShiftMask},
      {"alt-f12", XK_F12, Mod1Mask},
      {"ctrl-pagedown", XK_Next, ControlMask},
      {"cmd-é", 0xe9, Mod4Mask},
      {"cmd-ж", 0x01000436, Mod4Mask},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hotkey_grabs(key(c.keystroke), kNumLock),
              (std::vector<HotkeyGrab>{{c.keysym, c.modifiers},
                                       {c.keysym, c.modifiers | LockMask},
                                       {c.keysym, c.modifiers | kNumLock},
                                       {c.keysym, c.modifiers | LockMask | kNumLock}}))
        << c.keystroke;
  }
  // The function keys end at f20, and "ab" is neither a named key nor a single character.
  EXPECT_TRUE(hotkey_grabs(Keystroke{.key = "f21"}, kNumLock).empty());
  EXPECT_TRUE(hotkey_grabs(Keystroke{.key = "ab"}, kNumLock).empty());
}

// Another X client with a window that has the input focus.
class FocusedClient {
 public:
  explicit FocusedClient(const std::string& display_name)
      : display_(XOpenDisplay(display_name.c_str())) {
    if (display_ == nullptr) {
      return;
    }
    Window window =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 200, 100, 0, 0, 0);
    XSelectInput(display_, window, KeyPressMask);
    XMapRaised(display_, window);
    // The server must have handled the mapping before the focus request, because X refuses focus
    // to a window that is not viewable.
    XSync(display_, False);
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
  }
  ~FocusedClient() {
    if (display_ != nullptr) {
      XCloseDisplay(display_);
    }
  }
  bool ok() const { return display_ != nullptr; }

 private:
  Display* display_;
};

class GlobalHotkeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    // The callback captures this and appends to pressed; it runs inside dispatch, on the test's
    // own thread, so no locking is needed.
    hotkeys = GlobalHotkeys::open(xvfb.name().c_str(),
                                  [this](const Keystroke& k) { pressed.push_back(k); });
    ASSERT_NE(hotkeys->descriptor(), -1);
  }

  // Presses the keys through the XTEST extension, as a user would, then waits for the press.
  bool press_and_wait(std::vector<std::string> xdotool_keys, size_t count,
                      std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    base::ProcessOptions options;
    options.environment = {{"DISPLAY", xvfb.name()}};
    xdotool_keys.insert(xdotool_keys.begin(), {"xdotool", "key"});
    auto run = base::run_process(xdotool_keys, options);
    if (!run || !run->succeeded()) {
      ADD_FAILURE() << "xdotool failed";
      return false;
    }
    // count is the total in pressed since the test began, not the number of new presses. The short
    // poll lets the loop look at the deadline again every 50 ms when nothing arrives.
    auto deadline = std::chrono::steady_clock::now() + wait;
    while (pressed.size() < count && std::chrono::steady_clock::now() < deadline) {
      pollfd pfd{hotkeys->descriptor(), POLLIN, 0};
      ::poll(&pfd, 1, 50);
      hotkeys->dispatch();
    }
    return pressed.size() >= count;
  }

  // Members are destroyed in reverse order, so hotkeys closes its connection before pressed and
  // the X server object go.
  testing::XvfbDisplay xvfb;
  std::vector<Keystroke> pressed;
  std::unique_ptr<GlobalHotkeys> hotkeys;
};

TEST_F(GlobalHotkeysTest, FiresWhileAnotherClientHasTheFocus) {
  ASSERT_TRUE(hotkeys->register_shortcut(key("cmd-shift-k")));
  FocusedClient other(xvfb.name());
  ASSERT_TRUE(other.ok());

  // The focused window selected KeyPress itself, so this passes only if the root grab takes the
  // key ahead of the focus.
  ASSERT_TRUE(press_and_wait({"super+shift+k"}, 1));
  EXPECT_EQ(pressed[0], key("cmd-shift-k"));

  // Caps Lock on: the grab with Lock takes it.
  ASSERT_TRUE(press_and_wait({"Caps_Lock", "super+shift+k", "Caps_Lock"}, 2));
  EXPECT_EQ(pressed[1], key("cmd-shift-k"));

  // A press without the modifiers is the focused client's.
  hotkeys->unregister_shortcut(key("cmd-shift-k"));
  // Two presses are already recorded, so waiting for a third must time out; the wait is short
  // because running into the deadline is the expected result.
  EXPECT_FALSE(press_and_wait({"super+shift+k"}, 3, std::chrono::milliseconds(500)));
}

TEST_F(GlobalHotkeysTest, AKeyHeldByAnotherClientIsReportedAndNothingStops) {
  ASSERT_TRUE(hotkeys->register_shortcut(key("ctrl-alt-t")));
  // Declared before second, whose callback holds a reference to it.
  std::vector<Keystroke> second_pressed;
  auto second = GlobalHotkeys::open(xvfb.name().c_str(),
                                    [&](const Keystroke& k) { second_pressed.push_back(k); });

  // Must exist before the refused registration, whose log line it is to count.
  base::LogCapture capture("vuvodo::platform::hotkeys");
  auto refused = second->register_shortcut(key("ctrl-alt-t"));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().to_string().find("BadAccess"), std::string::npos);
  EXPECT_EQ(capture.count("error: global hotkey ctrl-alt-t not registered (BadAccess: "
                          "another application holds it)"),
            1u);
  // The refused client goes on: another combination is still its to take.
  EXPECT_TRUE(second->register_shortcut(key("cmd-j")));

  // The first client's grab survives the refused attempt, including the release of variants that
  // the attempt ends with.
  ASSERT_TRUE(press_and_wait({"ctrl+alt+t"}, 1));
  EXPECT_EQ(pressed[0], key("ctrl-alt-t"));
  second->dispatch();
  EXPECT_TRUE(second_pressed.empty());
}

TEST(GlobalHotkeysUnavailable, UnderWaylandARegistrationSaysSo) {
  ::setenv("XDG_SESSION_TYPE", "wayland", 1);
  // The session type is read once, inside open, so the variable can be cleared right after and
  // does not leak into other tests.
  auto hotkeys = GlobalHotkeys::open(nullptr, [](const Keystroke&) {});
  ::unsetenv("XDG_SESSION_TYPE");
  base::LogCapture capture("vuvodo::platform::hotkeys");
  EXPECT_FALSE(hotkeys->register_shortcut(key("cmd-shift-k")));
  // The log prints the normalised keystroke, which is why shift comes before cmd here although the
  // test wrote cmd-shift-k.
  EXPECT_EQ(capture.count("warning: global hotkey shift-cmd-k is unavailable: Wayland offers no "
                          "global key grabs"),
            1u);
  EXPECT_EQ(hotkeys->descriptor(), -1);
}

}  // namespace
}  // namespace vuvodo::linux_platform
