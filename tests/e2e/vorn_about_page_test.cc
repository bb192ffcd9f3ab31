// The About page of the real program's settings window under Xvfb, opened from the main menu as a
// user does: it shows the logo and the legal line, as their goldens show, and between them the
// running version, which changes with every commit.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_menu_places.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

// In the 1024 x 768 window: the page list's "About" button (the sixth page, below "Keyboard
// shortcuts"), and the page area right of the list.
constexpr int kAboutButtonX = 214, kAboutButtonY = 335;
constexpr Box kAboutPageArea{330, 150, 800, 650};
// Within it: the logo above the version's line, the line, and the legal line below it.
constexpr Box kLogoArea{330, 150, 800, 455};
constexpr Box kVersionLine{330, 460, 800, 482};
constexpr Box kLegalArea{330, 488, 800, 650};

// The logo's two corners: its blue one (much blue and green, little red) and its purple one
// (much red and blue, little green). The Account page's buttons are as blue; no page but About
// shows both.
bool shows_logo(const Screenshot& shot) {
  bool blue = false, purple = false;
  for (const Rgb& pixel : shot.crop(kAboutPageArea)) {
    blue = blue || (pixel.b > 200 && pixel.g > 150 && pixel.r < 80);
    purple = purple || (pixel.r > 150 && pixel.b > 200 && pixel.g < 120);
  }
  return blue && purple;
}

class VornAboutPageTest : public VornProcessTest {};

TEST_F(VornAboutPageTest, TheAboutPageShowsTheLogoAndTheVersion) {
  // A command run first shows the window is drawn and takes input, so no click is lost.
  ASSERT_NO_FATAL_FAILURE(open_ready("about-ready"));
  click_at(xid, kVornMenu.x, kVornMenu.y);
  click_at(xid, kPreferencesItem.x, kPreferencesItem.y);
  std::optional<Screenshot> shot;
  // A click before the window has opened is lost: the button is clicked until the page shows.
  const bool shown = eventually([&] {
    click_at(xid, kAboutButtonX, kAboutButtonY);
    std::this_thread::sleep_for(300ms);
    shot = Screenshot::of(xvfb.name(), xid);
    return shot && shows_logo(*shot);
  });
  if (!shown && shot) shot->save_for_failure("about");
  ASSERT_TRUE(shown) << "no logo on the page";
  const auto testdata = base::test_source_dir() / "tests" / "e2e" / "testdata";
  vuvodo::linux_platform::expect_golden_image(testdata, shot->bitmap_of(kLogoArea),
                                              "about_page_logo");
  vuvodo::linux_platform::expect_golden_image(testdata, shot->bitmap_of(kLegalArea),
                                              "about_page_legal");
  EXPECT_TRUE(shot->shows_light_text(kVersionLine)) << "no version under the logo";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
