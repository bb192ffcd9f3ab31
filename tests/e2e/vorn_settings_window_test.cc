// The settings window of the real program under Xvfb, opened from the main menu as a user does:
// the font size typed on its Appearance page is stored and applied to the panes, and a hotkey
// recorded and saved on its Features page opens the hotkey window.

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <thread>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

// In the 1024 x 768 window: the "Vorn" menu at the strip's left end, its "Appearance..." row,
// and the font size field of the settings window centred below the strip.
constexpr int kVornMenuX = 21, kVornMenuY = 8;
constexpr int kAppearanceItemX = 51, kAppearanceItemY = 118;
constexpr int kFontSizeFieldX = 589, kFontSizeFieldY = 460;
constexpr int kCloseButtonX = 822, kCloseButtonY = 100;
// "Preferences..." in the "Vorn" menu, the Features page's button, and, with the page scrolled
// to its end while the hotkey window is on, the hotkey row and its "Save" button once a key is
// recorded.
constexpr int kPreferencesItemX = 51, kPreferencesItemY = 70;
constexpr int kFeaturesButtonX = 214, kFeaturesButtonY = 232;
constexpr int kPageX = 560, kPageY = 500;
constexpr int kHotkeyRowX = 500, kHotkeyRowY = 557;
constexpr int kSaveButtonX = 709, kSaveButtonY = 591;

class VornSettingsWindowTest : public VornProcessTest {};

TEST_F(VornSettingsWindowTest, TheAppearancePageFromTheMenuSetsTheFontSize) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo settings-ready", "settings-ready"));

  click_at(xid, kVornMenuX, kVornMenuY);
  click_at(xid, kAppearanceItemX, kAppearanceItemY);
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
  (void)xdotool({"type", "--delay", "30", "18"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "18.0"; }))
      << user_default("FontSize").value_or("none");

  // A size the terminal cannot draw is brought into range, never stored as typed.
  (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
  (void)xdotool({"type", "--delay", "30", "0"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "6.0"; }))
      << user_default("FontSize").value_or("none");

  // The panes take typed commands again once the window is closed.
  click_at(xid, kCloseButtonX, kCloseButtonY);
  EXPECT_TRUE(run_command(xid, "echo after-settings", "after-settings"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The settings window, a view that has landed, takes the keyboard from the pane it opened over;
// closed with Escape, it gives the keyboard back.
TEST_F(VornSettingsWindowTest, PreferencesFromTheMenuTakeTheKeyboardAndEscapeGivesItBack) {
  ASSERT_NO_FATAL_FAILURE(open_ready("focus-ready"));
  click_at(xid, kVornMenuX, kVornMenuY);
  click_at(xid, kPreferencesItemX, kPreferencesItemY);
  std::this_thread::sleep_for(1s);
  // Had the pane kept the keyboard, Return would run this as a command.
  (void)xdotool({"type", "--delay", "30", "stolenkeys"});
  (void)xdotool({"key", "Return"});
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(run_command(xid, "echo after-escape", "after-escape"))
      << "the pane did not get the keyboard back";
  EXPECT_TRUE(blocks_of("stolenkeys").empty()) << "the keys reached the shell";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornSettingsWindowTest, AHotkeySavedOnTheFeaturesPageOpensTheHotkeyWindow) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  write_user_defaults({{"QuakeModeEnabled", "true"}});
  auto vorn = start();
  const std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo hotkey-ready", "hotkey-ready"));

  click_at(xid, kVornMenuX, kVornMenuY);
  click_at(xid, kPreferencesItemX, kPreferencesItemY);
  click_at(xid, kFeaturesButtonX, kFeaturesButtonY);
  (void)xdotool(
      {"mousemove", "--sync", "--window", xid, std::to_string(kPageX), std::to_string(kPageY)});
  (void)xdotool({"click", "--repeat", "40", "5"});
  click_at(xid, kHotkeyRowX, kHotkeyRowY);
  (void)xdotool({"key", "ctrl+alt+j"});
  click_at(xid, kSaveButtonX, kSaveButtonY);
  EXPECT_TRUE(eventually([&] {
    return user_default("QuakeModeSettings").value_or("").find(R"("keybinding":{"ctrl":true)") !=
           std::string::npos;
  })) << user_default("QuakeModeSettings").value_or("none");

  auto visible_windows = [&] {
    auto found = xdotool({"search", "--onlyvisible", "--class", "vorn"});
    if (!found || !found->succeeded()) return 0;
    return static_cast<int>(
        std::count(found->stdout_bytes.begin(), found->stdout_bytes.end(), '\n'));
  };
  (void)xdotool({"key", "ctrl+alt+j"});
  EXPECT_TRUE(eventually([&] { return visible_windows() == 2; })) << visible_windows();
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
