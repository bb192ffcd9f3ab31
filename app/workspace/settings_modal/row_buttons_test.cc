/*
 * Checks the clickable parts of two settings pages: which team member rows offer a remove button
 * and get a stripe, and which typed actions a click on a member row or a shared block's button
 * raises. A click test lays out one element with a harness frame, then sends a press and a release
 * at a point and compares the typed actions that come back. The frame has to come first, since the
 * click is aimed at the laid-out element. The look helper fixes the styling and team id, so a case
 * varies just the viewer's email and whether the viewer is the creator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/theme/vorn_theme_config.h"
#include "app/workspace/settings_modal/show_blocks_action.h"
#include "app/workspace/settings_modal/show_blocks_row_callbacks.h"
#include "app/workspace/settings_modal/teams/team_member_row.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_test_support.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::settings_modal {
namespace {

using vuvodo::ui_components::testing::all_glyphs;
using vuvodo::ui_components::testing::all_rects;
using vuvodo::ui_components::testing::ComponentHarness;

// The width matters to the remove button test, which works out its click point from the right
// edge.
constexpr vuvodo::Vector2F kWindow{300, 100};

// The typed actions of type A that a click at `at` raised.
template <typename A>
std::vector<A> click(ComponentHarness& harness, vuvodo::Vector2F at) {
  // Press and release share one point. Actions are read from the release alone, so one dispatched
  // on the press would not be seen.
  harness.send(vuvodo::event::LeftMouseDown{at, false, false, 1});
  auto result = harness.send(vuvodo::event::LeftMouseUp{at, false, false});
  std::vector<A> actions;
  for (const auto& dispatched : result.dispatched_actions) {
    if (const auto* typed = std::get_if<vuvodo::TypedAction>(&dispatched.action)) {
      // Typed actions of another type are skipped, so an empty result means that no A was raised,
      // not that nothing was dispatched.
      if (const A* action = typed->action->as_any().template downcast<A>()) {
        actions.push_back(*action);
      }
    }
  }
  return actions;
}

// Team id 7 and the stripe colour with alpha 51 are the values the tests below look for, so change
// them together.
MemberListLook look(bool viewer_is_creator, std::string viewer_email) {
  const auto family = ComponentHarness::family("Roboto");
  return {.font_family = family,
          .font_size = 11.0f,
          .text_color = theme::Fill::solid({230, 230, 230, 255}),
          .viewer_is_creator = viewer_is_creator,
          .viewer_email = std::move(viewer_email),
          .builder = {.theme = theme::built_in_theme(theme::ThemeKind::Dark),
                      .ui_font_family = family,
                      .ui_font_size = 12.0f,
                      .shortcut_font_size = 14.0f,
                      .line_height_ratio = 1.2f},
          .team_id = 7,
          .stripe = theme::Fill::solid({0, 0, 0, 51})};
}

TEST(TeamMemberRowTest, OnlyTheCreatorMayRemoveAndNeverThemselves) {
  struct Case {
    const char* name;
    bool creator;
    const char* member;
    bool shown;
  };
  const Case cases[] = {
      {"not the creator", false, "bob@example.com", false},
      {"another member", true, "bob@example.com", true},
      {"the creator's own row", true, "me@example.com", false},
      {"the creator's own row in other letter case", true, "Me@Example.COM", false},
      {"a longer address", true, "me@example.com.au", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(shows_remove_button(look(c.creator, "me@example.com"), c.member), c.shown);
  }
}

TEST(TeamMemberRowTest, TheRemoveButtonAsksToRemoveThatMemberFromThatTeam) {
  ComponentHarness harness;
  vuvodo::MouseStateHandle button;
  harness.frame(vuvodo::boxed(render_member_row(3, {.id = 42, .email = "bob@example.com"}, button,
                                                look(true, "me@x.org"))),
                kWindow);
  // The 20-point button sits at the right end, inside the row's padding of 10.
  const TeamsPageAction remove{TeamsPageAction::RemoveUserFromTeam{.user_id = 42, .team_id = 7}};
  // With a width of 300 the click lands at x = 280, the middle of a button spanning 270 to 290.
  // Row 3, user 42 and team 7 all differ, so mixing them up would fail the comparison.
  EXPECT_EQ(click<TeamsPageAction>(harness, {kWindow.x - 10 - 10, 20}),
            std::vector<TeamsPageAction>{remove});
  // A click near the left end, away from the button, must raise no page action.
  EXPECT_TRUE(click<TeamsPageAction>(harness, {20, 20}).empty());
}

TEST(TeamMemberRowTest, EvenRowsOfTheWholeListAreStripedAndRangesStopAtTheEnd) {
  const std::vector<teams::TeamMember> members = {
      {1, "a@x.org"}, {2, "b@x.org"}, {3, "c@x.org"}, {4, "d@x.org"}};
  const std::vector<vuvodo::MouseStateHandle> buttons(4);
  const MemberListLook list_look = look(false, "a@x.org");
  // Scrolled by one: the first visible row is row 1, unstriped.
  auto rows = render_member_rows({1, 10}, members, buttons, list_look);
  // The range 1 to 10 is cut to the four members, leaving rows 1, 2 and 3.
  ASSERT_EQ(rows.size(), 3u);
  // Indexed by position in the result: entry 1 is row 2 of the whole list, the one even row here.
  const bool striped[] = {false, true, false};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ComponentHarness harness;
    auto scene = harness.frame(std::move(rows[i]), kWindow);
    bool has_stripe = false;
    for (const auto& rect : all_rects(*scene)) {
      if (rect.background == vuvodo::Fill::solid({0, 0, 0, 51})) has_stripe = true;
    }
    EXPECT_EQ(has_stripe, striped[i]);
    // Text must be painted too, otherwise an empty scene would pass as an unstriped row.
    EXPECT_FALSE(all_glyphs(*scene).empty());
  }
  // Fewer button states than members end the rows early.
  EXPECT_EQ(render_member_rows({0, 4}, members, std::vector<vuvodo::MouseStateHandle>(2), list_look)
                .size(),
            2u);
}

// A bare 20 by 20 target for a callback, so the clicks at {10, 10} hit its middle.
vuvodo::Hoverable clickable(vuvodo::Hoverable::ClickCallback callback) {
  return vuvodo::Hoverable(vuvodo::MouseStateHandle(),
                           [](const vuvodo::MouseState&) {
                             return vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({20, 20}),
                                                           vuvodo::Empty());
                           })
      .on_click(std::move(callback));
}

TEST(ShowBlocksRowTest, EveryCopyClickSendsTheWholeLinkAndOverflowNamesThePosition) {
  ComponentHarness harness;
  harness.frame(
      vuvodo::boxed(clickable(copy_link_click_callback("https://app.invalid/block/abc-123"))),
      kWindow);
  const ShowBlocksAction copy{ShowBlocksAction::CopyUrl{"https://app.invalid/block/abc-123"}};
  EXPECT_EQ(click<ShowBlocksAction>(harness, {10, 10}), std::vector<ShowBlocksAction>{copy});
  // The second click shows that the callback keeps its link after the first one.
  EXPECT_EQ(click<ShowBlocksAction>(harness, {10, 10}), std::vector<ShowBlocksAction>{copy});

  ComponentHarness overflow;
  overflow.frame(vuvodo::boxed(clickable(overflow_click_callback(3))), kWindow);
  const ShowBlocksAction third{ShowBlocksAction::OverflowClick{3}};
  EXPECT_EQ(click<ShowBlocksAction>(overflow, {10, 10}), std::vector<ShowBlocksAction>{third});
}

}  // namespace
}  // namespace vorn::settings_modal
