// The resource center of the real program under Xvfb. It is offered while the user defaults hold
// "OnboardingFeaturesEnabled": Ctrl+Shift+? opens it beside the pane at "Getting Started" with
// none of its five tips tried, Escape and the same key close it, and a tip tried meanwhile moves
// its count. Without that preference the key shows nothing and the shell keeps the keys. The
// panel is compared with goldens.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

// The panel is 280 px wide at the window's right edge, under the 24 px menu strip and the 34 px
// tab bar, down to the window's bottom.
constexpr int kPanelWidth = 280;
constexpr int kPanelTop = 24 + 34;
// "ctrl-shift-?" as a US layout types it.
constexpr const char* kResourceCenterKeys = "ctrl+shift+slash";

// The dark theme's accent, in which a tried tip's mark is drawn.
constexpr Rgb kResourceCenterAccent{0, 194, 255};

// How many pixels inside a tried tip's mark (the accent disc left of the tips, below the
// section's heading) are not the accent: the check drawn in it.
int check_mark_pixels(const vuvodo::Bitmap& panel) {
  const auto pixel = [&](int x, int y) {
    const uint8_t* p = &panel.rgba[(static_cast<size_t>(y) * panel.size.x + x) * 4];
    return Rgb{p[0], p[1], p[2]};
  };
  Box disc{panel.size.x, panel.size.y, -1, -1};
  for (int y = 150; y < panel.size.y; ++y) {
    for (int x = 0; x < 50; ++x) {
      if (pixel(x, y) != kResourceCenterAccent) continue;
      disc = {std::min(disc.left, x), std::min(disc.top, y), std::max(disc.right, x),
              std::max(disc.bottom, y)};
    }
  }
  if (disc.right < disc.left) return 0;
  // The disc's inner half, clear of its anti-aliased rim.
  const int quarter = (disc.right - disc.left) / 4;
  int check = 0;
  for (int y = disc.top + quarter; y <= disc.bottom - quarter; ++y) {
    for (int x = disc.left + quarter; x <= disc.right - quarter; ++x) {
      if (pixel(x, y) != kResourceCenterAccent) ++check;
    }
  }
  return check;
}

class VornResourceCenterTest : public VornProcessTest {
 protected:
  // Starts the program and waits for its shell's first prompt, running no command: a finished
  // block would be a tip tried.
  void open_idle() {
    ASSERT_TRUE(xvfb.ok()) << xvfb.error();
    vorn = start();
    xid = window();
    ASSERT_FALSE(xid.empty()) << "no window";
    ASSERT_TRUE(eventually([&] { return shells_ready(); }, kProgramStartWait)) << "no prompt";
  }

  Box panel_area() const {
    const auto [width, height] = window_size(xid);
    return {width - kPanelWidth, kPanelTop, width - 1, height - 1};
  }
  // The panel's place once it holds still, differing from `before` when one is given.
  std::optional<vuvodo::Bitmap> panel_after(const std::optional<vuvodo::Bitmap>& before) const {
    std::optional<vuvodo::Bitmap> panel;
    eventually([&] {
      const Box area = panel_area();
      auto shot = Screenshot::settled(xvfb.name(), xid, area);
      if (shot) panel = shot->bitmap_of(area);
      return panel && (!before || panel->rgba != before->rgba);
    });
    return panel;
  }
  void expect_panel(const std::optional<vuvodo::Bitmap>& panel, const std::string& name) const {
    ASSERT_TRUE(panel) << name << " never held still";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "tests" / "e2e" / "testdata", *panel, name);
  }
  void press_keys(const std::string& keys) const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", keys});
  }
  static bool same_pixels(const std::optional<vuvodo::Bitmap>& a,
                          const std::optional<vuvodo::Bitmap>& b) {
    return a && b && a->size == b->size && a->rgba == b->rgba;
  }
  bool stored_tips_become(const std::string& json) const {
    return eventually([&] { return user_default("WelcomeTipsFeaturesUsed") == json; });
  }
};

TEST_F(VornResourceCenterTest, TheKeyOpensItAtNoneOfFiveAndEscapeOrTheKeyClosesIt) {
  write_user_defaults({{"OnboardingFeaturesEnabled", "true"}});
  ASSERT_NO_FATAL_FAILURE(open_idle());
  EXPECT_EQ(user_default("WelcomeTipsFeaturesUsed"), std::nullopt);
  const std::optional<vuvodo::Bitmap> closed = panel_after(std::nullopt);
  ASSERT_TRUE(closed) << "the window never held still";

  press_keys(kResourceCenterKeys);
  const std::optional<vuvodo::Bitmap> none_tried = panel_after(closed);
  ASSERT_NO_FATAL_FAILURE(expect_panel(none_tried, "resource_center_getting_started_0_of_5"));
  press_keys("Escape");
  EXPECT_TRUE(same_pixels(panel_after(none_tried), closed)) << "Escape left it open";

  // The command palette is one of the five.
  press_keys("ctrl+shift+p");
  press_keys("Escape");
  ASSERT_TRUE(stored_tips_become(R"([{"Action":"CommandPalette"}])"))
      << user_default("WelcomeTipsFeaturesUsed").value_or("nothing stored");
  press_keys(kResourceCenterKeys);
  const std::optional<vuvodo::Bitmap> one_tried = panel_after(closed);
  ASSERT_NO_FATAL_FAILURE(expect_panel(one_tried, "resource_center_getting_started_1_of_5"));
  EXPECT_GT(check_mark_pixels(*one_tried), 10) << "the tried tip's mark shows no check";
  press_keys(kResourceCenterKeys);
  EXPECT_TRUE(same_pixels(panel_after(one_tried), closed)) << "the key left it open";

  // Closed, it hands the keys back to the shell.
  EXPECT_TRUE(run_command(xid, "echo after-the-center", "after-the-center"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornResourceCenterTest, WithoutTheOnboardingSettingTheKeyShowsNothingAndTheShellKeepsKeys) {
  ASSERT_NO_FATAL_FAILURE(open_idle());
  const std::optional<vuvodo::Bitmap> before = panel_after(std::nullopt);
  ASSERT_TRUE(before) << "the window never held still";
  press_keys(kResourceCenterKeys);
  EXPECT_TRUE(same_pixels(panel_after(std::nullopt), before)) << "something was drawn";
  EXPECT_TRUE(run_command(xid, "echo no-center", "no-center"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
