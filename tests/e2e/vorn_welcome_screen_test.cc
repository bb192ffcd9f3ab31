// The first-start survey of the real program under Xvfb, in the copy built with the welcome
// screen forced on and no service: the intro shows, Enter starts the survey, ctrl-number and
// Enter answer, the survey ends at the thank-you page, and after it the workspace takes the
// keys. The pages are compared with goldens.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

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
};

TEST_F(VornWelcomeScreenTest, TheSurveyRunsFromTheIntroToTheThankYouPageAndThenTheWorkspace) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  vorn = start_program(VORN_WELCOME_SCREEN_EXECUTABLE);
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";

  const std::optional<Screenshot> intro = page_after(std::nullopt);
  ASSERT_NO_FATAL_FAILURE(expect_page(intro, "welcome_screen_intro"));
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
