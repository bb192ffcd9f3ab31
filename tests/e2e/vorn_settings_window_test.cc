// The settings window of the real program under Xvfb, opened from the main menu as a user does:
// the font size typed on its Appearance page is stored and applied to the panes.

#include <gtest/gtest.h>

#include <future>
#include <string>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

// In the 1024 x 768 window: the "Vorn" menu at the strip's left end, its "Appearance..." row,
// and the font size field of the settings window centred below the strip.
constexpr int kVornMenuX = 21, kVornMenuY = 8;
constexpr int kAppearanceItemX = 51, kAppearanceItemY = 118;
constexpr int kFontSizeFieldX = 573, kFontSizeFieldY = 460;
constexpr int kCloseButtonX = 822, kCloseButtonY = 100;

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

}  // namespace
}  // namespace vorn::e2e
