// The first-start survey of the real program under Xvfb, in the copy built with the welcome
// screen forced on and no service: the intro shows, Enter starts the survey, ctrl-number and
// Enter answer, the survey ends at the thank-you page, and after it the workspace takes the
// keys. The pages are compared with goldens.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_process.h"
#include "tests/e2e/window_screenshot.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

class VornWelcomeScreenTest : public VornProcessTest {
 protected:
  // The window once it shows something other than `before` and holds still.
  std::optional<Screenshot> page_after(const std::optional<Screenshot>& before) const {
    std::optional<Screenshot> shot;
    eventually([&] {
      shot = Screenshot::settled(xvfb.name(), xid);
      return shot && (!before || shot->bitmap().rgba != before->bitmap().rgba);
    });
    return shot;
  }

  void expect_page(const std::optional<Screenshot>& shot, const std::string& name) const {
    ASSERT_TRUE(shot) << name << " never held still";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "tests" / "e2e" / "testdata", shot->bitmap(),
        name);
  }

  // How far inside its box the intro's gradient band starts and ends, along a row through the
  // band: from the box's outer edge (where the backdrop ends) to the first and last blue pixel.
  static std::pair<int, int> band_insets(const Screenshot& shot) {
    const auto blue = [](const Rgb& c) { return c.b > 120 && c.b > c.r + 60; };
    const int middle = shot.width() / 2;
    int top = 0;
    while (top < shot.height() && !blue(shot.at(middle, top))) ++top;
    if (top == shot.height()) return {-1, -1};
    const int row = top + 20;
    const Rgb backdrop = shot.at(0, row);
    const auto differs = [&](const Rgb& c) {
      return std::abs(c.r - backdrop.r) > 8 || std::abs(c.g - backdrop.g) > 8 ||
             std::abs(c.b - backdrop.b) > 8;
    };
    int box_left = 0, box_right = shot.width() - 1;
    while (box_left < middle && !differs(shot.at(box_left, row))) ++box_left;
    while (box_right > middle && !differs(shot.at(box_right, row))) --box_right;
    int band_left = box_left, band_right = box_right;
    while (band_left < middle && !blue(shot.at(band_left, row))) ++band_left;
    while (band_right > middle && !blue(shot.at(band_right, row))) --band_right;
    return {band_left - box_left, box_right - band_right};
  }
};

TEST_F(VornWelcomeScreenTest, TheSurveyRunsFromTheIntroToTheThankYouPageAndThenTheWorkspace) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start_program(VORN_WELCOME_SCREEN_EXECUTABLE);
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";

  const std::optional<Screenshot> intro = page_after(std::nullopt);
  ASSERT_NO_FATAL_FAILURE(expect_page(intro, "welcome_screen_intro"));
  // The header's gradient reaches the box's sides; only the box's 1 px border lies outside it.
  const auto [left, right] = band_insets(*intro);
  EXPECT_GE(left, 0) << "no gradient band";
  EXPECT_LE(left, 2);
  EXPECT_LE(right, 2);
  // No workspace yet: no shell has stored a block.
  EXPECT_FALSE(fs::exists(database()) && !saved_values("SELECT id FROM blocks").empty());

  press(xid, "Return");
  const std::optional<Screenshot> role = page_after(intro);
  ASSERT_NO_FATAL_FAILURE(expect_page(role, "welcome_screen_role_question"));

  // "Backend Developer", then "The internet", which asks where.
  press(xid, "ctrl+3");
  press(xid, "Return");
  press(xid, "ctrl+3");
  press(xid, "Return");
  (void)xdotool({"type", "--delay", "30", "r/rust"});
  press(xid, "Return");
  // "Personal" ends the questions.
  press(xid, "ctrl+1");
  press(xid, "Return");
  const std::optional<Screenshot> thank_you = page_after(role);
  ASSERT_NO_FATAL_FAILURE(expect_page(thank_you, "welcome_screen_thank_you"));

  press(xid, "Return");
  // The keys now reach the workspace's shell without a click.
  EXPECT_TRUE(run_command(xid, "echo survey-done", "survey-done"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
