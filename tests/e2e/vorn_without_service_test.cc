// The normal program, which names no service, under Xvfb: what only the service could do is not
// offered, so no key or button leads to an error the user cannot act on. (The loopback variables
// the frame sets are ignored by this build.)

#include <gtest/gtest.h>

#include <optional>

#include "base/test_source_dir.h"
#include "tests/e2e/vorn_signed_in_settings_test.h"
#include "ui/platform/linux/renderer/golden_image.h"

namespace vorn::e2e {
namespace {

class VornWithoutServiceTest : public VornSignedInSettingsTest {
 protected:
  // `area` of the window, once it holds still, compared with `golden`.
  void expect_shown(const Box& area, const std::string& golden) {
    const auto shot = Screenshot::settled(xvfb.name(), xid, area);
    ASSERT_TRUE(shot.has_value()) << golden << " does not hold still";
    vuvodo::linux_platform::expect_golden_image(
        base::test_source_dir() / "tests" / "e2e" / "testdata", shot->bitmap_of(area), golden);
  }
};

// The places of the 1024 x 768 window that show what needs a service: the "View" menu's list,
// the "Invite People..." row of the "Vorn" menu, the top of a settings page, the invite window
// and the changelog window's top.
constexpr Place kViewMenu{146, 8};
constexpr Box kViewMenuList{124, 14, 436, 301};
constexpr Place kInvitePeopleItem{51, 142};
constexpr int kSettingsPageWidth = 520;
constexpr Box kInviteWindow{292, 339, 731, 488};
constexpr Box kChangelogTop{247, 191, 776, 300};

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

// What only a service could do says so in one line, or is not offered: the Shared blocks page,
// the invite window, the View menu and the changelog.
TEST_F(VornWithoutServiceTest, SaysPlainlyWhatNeedsAServiceItDoesNotHave) {
  ASSERT_NO_FATAL_FAILURE(open_ready("no-service-pages"));

  // The Shared blocks page asks for nothing and says why, instead of "Please try again".
  const std::optional<Box> page = open_settings_page(3);
  ASSERT_TRUE(page);
  ASSERT_NO_FATAL_FAILURE(expect_shown(
      Box{page->left, page->top, page->left + kSettingsPageWidth - 1, page->top + 80},
      "no_service_shared_blocks"));
  press(xid, "Escape");

  // The invite window has neither an address to type nor a link, a Send or rewards.
  click_at(xid, kVornMenu.x, kVornMenu.y);
  click_at(xid, kInvitePeopleItem.x, kInvitePeopleItem.y);
  ASSERT_NO_FATAL_FAILURE(expect_shown(kInviteWindow, "no_service_invite_window"));
  press(xid, "Escape");

  // The View menu leaves out the command search it cannot offer, rather than a greyed row.
  click_at(xid, kViewMenu.x, kViewMenu.y);
  ASSERT_NO_FATAL_FAILURE(expect_shown(kViewMenuList, "no_service_view_menu"));
  press(xid, "Escape");

  // The changelog says there is nowhere to read it from, not that the connection failed.
  click_at(xid, kVornMenu.x, kVornMenu.y);
  click_at(xid, kViewLatestChangelogItem.x, kViewLatestChangelogItem.y);
  ASSERT_NO_FATAL_FAILURE(expect_shown(kChangelogTop, "no_service_changelog"));
  press(xid, "Escape");
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e
