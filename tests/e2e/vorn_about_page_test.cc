// The About page of the real program's settings window under Xvfb, opened from the main menu as a
// user does: it shows the logo, the running version and the legal line, as its golden shows.

#include <gtest/gtest.h>

#include <string>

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

// The logo's blue corner: much blue and green, little red.
bool shows_logo(const Screenshot& shot) {
  for (const Rgb& pixel : shot.crop(kAboutPageArea)) {
    if (pixel.b > 200 && pixel.g > 150 && pixel.r < 80) return true;
  }
  return false;
}

class VornAboutPageTest : public VornProcessTest {};

TEST_F(VornAboutPageTest, TheAboutPageShowsTheLogoAndTheVersion) {
  // A command run first shows the window is drawn and takes input, so no click is lost.
  ASSERT_NO_FATAL_FAILURE(open_ready("about-ready"));
  click_at(xid, kVornMenu.x, kVornMenu.y);
  click_at(xid, kPreferencesItem.x, kPreferencesItem.y);
  click_at(xid, kAboutButtonX, kAboutButtonY);
  std::optional<Screenshot> shot;
  const bool shown = eventually([&] {
    shot = Screenshot::of(xvfb.name(), xid);
    return shot && shows_logo(*shot);
  });
  if (!shown && shot) shot->save_for_failure("about");
  ASSERT_TRUE(shown) << "no logo on the page";
  vuvodo::linux_platform::expect_golden_image(
      base::test_source_dir() / "tests" / "e2e" / "testdata",
      shot->bitmap_of(kAboutPageArea), "about_page");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
