// The running release's changelog in the real program under Xvfb, from the Dev-channel test
// bundle whose releases the loopback test service serves. It opens by itself once per release, in
// an ordinary window: never in the hotkey window, which comes and goes with a key, even when that
// window is the one that finds a changelog nobody has seen. Asked for there, it opens there.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/vorn_dev_bundle_test.h"
#include "tests/e2e/vorn_hotkey_window.h"
#include "tests/e2e/vorn_menu_places.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

const std::string kNoChangelog = "No changelog found for current version and channel";
const std::string kReceived = std::string("Received changelog.json for ") + kOldTag;
const std::string kMarked = std::string("Marking changelog ") + kOldTag + " as shown";
// The changelog modal's background.
constexpr Rgb kModalBackground{51, 51, 51};

class VornChangelogTest : public WithHotkeyWindow<VornDevBundleTest> {
 protected:
  VornChangelogTest() { publish_installed_version_only(); }

  // Starts the program, waits until its first window's shell runs and the hotkey is bound.
  void open_with_hotkey(const std::string& marker) {
    ASSERT_NO_FATAL_FAILURE(open_bundle());
    ASSERT_TRUE(run_command(xid, "echo " + marker, marker)) << log();
    ASSERT_TRUE(eventually([&] { return times_logged(kHotkeyRegistered) == 1; })) << log();
  }
  // The hotkey window, shown by the hotkey pressed in the focused first window.
  std::string show_panel() {
    press(xid, kHotkey);
    return one_window_besides();
  }

  // Whether `window`, once it holds still, shows the changelog: its modal's panel, 530 pixels
  // wide across the window's middle, with its top and the close button there in sight, even in a
  // window shorter than the modal.
  bool shows_changelog(const std::string& window) const {
    const std::optional<Screenshot> shot = Screenshot::settled(xvfb.name(), window);
    if (!shot) return false;
    // Up the panel's right margin, clear of text, from the window's middle to the panel's top.
    const int x = shot->width() / 2, margin = x + 245;
    int top = shot->height() / 2;
    if (shot->at(margin, top) != kModalBackground) return false;
    while (top > 0 && shot->at(margin, top - 1) == kModalBackground) --top;
    const std::vector<Rgb> across = shot->crop({x - 250, top + 5, x + 250, top + 5});
    const std::vector<Rgb> corner = shot->crop({x + 180, top, x + 250, top + 60});
    return std::all_of(across.begin(), across.end(),
                       [](const Rgb& pixel) { return pixel == kModalBackground; }) &&
           std::any_of(corner.begin(), corner.end(), [](const Rgb& pixel) {
             return pixel.r < 60 && pixel.g > 150 && pixel.b > 200;  // the close button's blue
           });
  }
};

// The first window asked at its start, before the release had a changelog; the one published
// later is found by the hotkey window as it opens, and stays unseen there: its keys go on to its
// shell. The next ordinary window opens on it, and the one after that no longer does.
TEST_F(VornChangelogTest, ANewChangelogWaitsForAnOrdinaryWindowNotTheHotkeyWindow) {
  ASSERT_NO_FATAL_FAILURE(open_with_hotkey("main-ready"));
  ASSERT_TRUE(eventually([&] { return times_logged(kNoChangelog) == 1; })) << log();
  publish_installed_changelog();

  const std::string panel = show_panel();
  ASSERT_FALSE(panel.empty()) << "the hotkey opened no panel\n" << log();
  ASSERT_TRUE(eventually([&] { return times_logged(kReceived) == 1; })) << log();
  EXPECT_TRUE(run_command(panel, "echo in-panel", "in-panel")) << "the panel lost its keys";
  EXPECT_FALSE(shows_changelog(panel));
  EXPECT_EQ(times_logged(kMarked), 0u) << log();

  press(xid, "ctrl+shift+n");
  const std::string second = one_window_besides({xid, panel});
  ASSERT_FALSE(second.empty()) << "no new window\n" << log();
  EXPECT_TRUE(eventually([&] { return shows_changelog(second); })) << log();
  EXPECT_EQ(times_logged(kMarked), 1u) << log();

  press(second, "Escape");
  press(second, "ctrl+shift+n");
  const std::string third = one_window_besides({xid, panel, second});
  ASSERT_FALSE(third.empty()) << "no third window\n" << log();
  ASSERT_TRUE(eventually([&] { return times_logged(kReceived) == 3; })) << log();
  EXPECT_TRUE(run_command(third, "echo in-third", "in-third")) << "the third window lost its keys";
  EXPECT_FALSE(shows_changelog(third));
  EXPECT_EQ(times_logged(kMarked), 1u) << log();

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// A session left with the hotkey window alone comes back with it alone, hidden: it is the window
// that finds the release's changelog at the start, and shown by the hotkey it has not opened it.
// An ordinary window opened from it does.
TEST_F(VornChangelogTest, AStartWithTheHotkeyWindowAloneLeavesTheChangelogForAnOrdinaryWindow) {
  ASSERT_NO_FATAL_FAILURE(open_with_hotkey("main-ready"));
  const std::string first_panel = show_panel();
  ASSERT_FALSE(first_panel.empty()) << "the hotkey opened no panel\n" << log();
  ASSERT_TRUE(run_command(first_panel, "echo in-panel", "in-panel")) << log();
  // The first window's shell ends, and its window with it: the hotkey window is left alone.
  type_line(xid, "exit");
  ASSERT_TRUE(eventually([&] { return windows_besides({first_panel}).empty(); })) << log();
  auto ended = quit(vorn, first_panel);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  ASSERT_EQ(times_logged(kNoChangelog), 2u) << log();

  publish_installed_changelog();
  ASSERT_NO_FATAL_FAILURE(launch_bundle());
  ASSERT_TRUE(eventually([&] { return times_logged(kHotkeyRegistered) == 2; })) << log();
  ASSERT_TRUE(eventually([&] { return times_logged(kReceived) == 1; })) << log();
  ASSERT_NO_FATAL_FAILURE(focus_another_client());
  (void)xdotool({"key", kHotkey});
  xid = window();
  ASSERT_FALSE(xid.empty()) << "the hotkey showed no panel\n" << log();
  EXPECT_EQ(window_size(xid), (std::pair{1280, 240})) << "not the hotkey window";
  EXPECT_TRUE(run_command(xid, "echo restored", "restored")) << "the panel lost its keys";
  EXPECT_FALSE(shows_changelog(xid));
  EXPECT_EQ(times_logged(kMarked), 0u) << log();

  press(xid, "ctrl+shift+n");
  const std::string ordinary = one_window_besides();
  ASSERT_FALSE(ordinary.empty()) << "no new window\n" << log();
  EXPECT_TRUE(eventually([&] { return shows_changelog(ordinary); })) << log();
  EXPECT_EQ(times_logged(kMarked), 1u) << log();

  ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

// Seen at the start in the first window, the changelog no longer opens by itself in the hotkey
// window; the main menu's item there opens it there.
TEST_F(VornChangelogTest, AskedForInTheHotkeyWindowTheChangelogOpensThere) {
  publish_installed_changelog();
  ASSERT_NO_FATAL_FAILURE(open_bundle());
  ASSERT_TRUE(eventually([&] { return shows_changelog(xid); })) << log();
  EXPECT_EQ(times_logged(kMarked), 1u) << log();
  press(xid, "Escape");
  ASSERT_TRUE(run_command(xid, "echo main-ready", "main-ready")) << log();
  ASSERT_TRUE(eventually([&] { return times_logged(kHotkeyRegistered) == 1; })) << log();

  const std::string panel = show_panel();
  ASSERT_FALSE(panel.empty()) << "the hotkey opened no panel\n" << log();
  ASSERT_TRUE(eventually([&] { return times_logged(kReceived) == 2; })) << log();
  ASSERT_TRUE(run_command(panel, "echo panel-ready", "panel-ready")) << log();
  EXPECT_FALSE(shows_changelog(panel));

  click_at(panel, kVornMenu.x, kVornMenu.y);
  click_at(panel, kViewLatestChangelogItem.x, kViewLatestChangelogItem.y);
  EXPECT_TRUE(eventually([&] { return shows_changelog(panel); })) << log();

  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

}  // namespace
}  // namespace vorn::e2e
