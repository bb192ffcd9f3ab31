// The normal program, which names no service, under Xvfb: what only the service could do is not
// offered, so no key or button leads to an error the user cannot act on. (The loopback variables
// the frame sets are ignored by this build.)

#include <gtest/gtest.h>

#include <optional>

#include "tests/e2e/vorn_signed_in_settings_test.h"

namespace vorn::e2e {
namespace {

class VornWithoutServiceTest : public VornSignedInSettingsTest {};

TEST_F(VornWithoutServiceTest, OffersNeitherTheCommandSearchNorAnUpdateCheckNorInvitations) {
  ASSERT_NO_FATAL_FAILURE(open_ready("no-service-ready"));

  // Ctrl+` opens no natural-language search, which could only answer "Please try again": what
  // is typed next reaches the shell.
  press(xid, "ctrl+grave");
  EXPECT_TRUE(run_command(xid, "echo still-the-shell", "still-the-shell"))
      << "the keys went to a command search";

  // The Account page shows the version alone: no "Check for Update" that checks nothing and no
  // "Send an invite" that fails, the page's only accent buttons.
  const std::optional<Box> page = open_settings_page(0);
  ASSERT_TRUE(page);
  ASSERT_TRUE(look_for(
      [&](const Screenshot& shot) { return shot.shows_light_text(*page) ? page : std::nullopt; },
      "no-account-page"))
      << "the Account page shows nothing";
  const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
  ASSERT_TRUE(shot);
  const std::optional<Box> accent = shot->find(kAccent, *page);
  if (accent) shot->save_for_failure("no-service-account-page");
  EXPECT_FALSE(accent) << "an accent button on the Account page";
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e
