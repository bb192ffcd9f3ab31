// The Teams page of the real program's settings window under Xvfb, signed in against the
// loopback test service: a user without a team creates one, copies its invite link and leaves it,
// and the service's state follows each step.

#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/vorn_signed_in_settings_test.h"

namespace vorn::e2e {
namespace {

// The fill of the page's "Delete team" button, which a team's only member leaves it with.
constexpr Rgb kErrorButton{188, 54, 42};
// With the TeamWorkflows flag the Teams page is the sixth in the list, before "About".
constexpr int kTeamsPage = 5;
// "Create team" is 133 wide; the "Copy link" that follows it 104.
constexpr int kCopyLinkWidestBand = 120;

class VornTeamsPageTest : public VornSignedInSettingsTest {};

TEST_F(VornTeamsPageTest, CreatesATeamShowsItsInviteLinkAndLeavesIt) {
  ASSERT_NO_FATAL_FAILURE(sign_in("teams-ready"));
  const std::optional<Box> page = open_settings_page(kTeamsPage);
  ASSERT_TRUE(page);

  // A user without a team sees the form: the name field left of the "Create team" button.
  auto create = button_of(kAccent, "no-create-team", *page,
                          [](const Box& band) { return band.right - band.left >= 125; });
  ASSERT_TRUE(create) << "no team form";
  click_at(xid, create->left - 60, create->center_y());
  (void)xdotool({"type", "--delay", "30", "Analytical Engines"});
  click_at(xid, create->center_x(), create->center_y());
  ASSERT_TRUE(eventually([&] { return service.team(1).has_value(); })) << "no team created";
  EXPECT_EQ(service.team(1)->name, "Analytical Engines");
  EXPECT_EQ(service.team(1)->member_ids, std::vector<std::int64_t>{1});

  // The team's page shows its invite link, under the service the program was pointed at, beside a
  // "Copy link" button.
  auto copy_link = button_of(kAccent, "no-invite-link", *page, [](const Box& band) {
    return band.right - band.left < kCopyLinkWidestBand;
  });
  ASSERT_TRUE(copy_link) << "no invite link";
  click_at(xid, copy_link->center_x(), copy_link->center_y());
  EXPECT_TRUE(eventually([&] { return clipboard() == service.url() + "/team/invite"; }))
      << "clipboard: " << clipboard();

  // Its only member leaves it; the page offers to create one again.
  auto leave = button_of(kErrorButton, "no-leave-button", *page);
  ASSERT_TRUE(leave) << "no leave button";
  click_at(xid, leave->center_x(), leave->center_y());
  EXPECT_TRUE(eventually([&] { return service.team(1)->member_ids.empty(); })) << "still a member";
  EXPECT_TRUE(button_of(kAccent, "no-form-again", *page, [](const Box& band) {
    return band.right - band.left >= 125;
  })) << "no team form after leaving";
  ASSERT_TRUE(quit(vorn, xid));
}

}  // namespace
}  // namespace vorn::e2e
