/*
 * Exercises the tab bar in a test window and checks how wide its tabs come out and which actions
 * mouse presses on them dispatch. Each test fills the fixture's `props`, opens the bar, and finds
 * its way around through the saved positions of the tabs' close areas. Pointer tests then run the
 * platform until idle and compare the log with the expected text, so a press that does nothing
 * shows as an empty log.
 */
#include "app/workspace/tab_component.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/workspace/tab_bar_test_support.h"

namespace vorn::workspace {
namespace {

using testing::tabs_named;

class TabComponentTest : public testing::TabBarFixture<widget_testing::WidgetTest> {
 protected:
  // A tab's left edge to the next one's: the distance between their close areas.
  float tab_width(std::size_t index) {
    // Needs a tab after `index`, so the last tab cannot be measured. The close area sits at the
    // same offset in both tabs, so that offset cancels out and only the tab's width remains.
    auto here = saved_position(close_tab_button_position(index));
    auto next = saved_position(close_tab_button_position(index + 1));
    EXPECT_TRUE(here && next);
    return here && next ? next->max.x - here->max.x : 0;
  }
  // A point on the tab's title, left of its close area.
  vuvodo::Vector2F on_tab(std::size_t index) {
    auto close = saved_position(close_tab_button_position(index));
    EXPECT_TRUE(close);
    // 20 px left of the close area at its mid height: an area from (170, 10) to (194, 34) gives
    // (150, 22). A missing position has already failed the test, and the zero vector only lets the
    // helper return.
    return close ? vuvodo::Vector2F{close->min.x - 20, (close->min.y + close->max.y) / 2}
                 : vuvodo::Vector2F{};
  }
  // The log entry for one action, in the form `logged` returns it, so a second dispatched action
  // would fail the comparison.
  std::vector<std::string> owner(std::string action) { return {"owner " + action}; }
};

TEST_F(TabComponentTest, TabsShareTheBarUpTo200PxEach) {
  props = tabs_named({"one", "two", "three"});
  open_bar({1600, 60});
  // Three tabs at the maximum take 600 of 1600 px, so the cap is what limits them, not the room.
  EXPECT_FLOAT_EQ(tab_width(0), kTabMaxWidth);
  EXPECT_FLOAT_EQ(tab_width(1), kTabMaxWidth);

  // What the paddings, buttons and pill leave of 800 px, shared by five tabs and the spacer.
  props = tabs_named({"a", "b", "c", "d", "e"});
  // Five tabs at 200 px would need 1000 px, so here the room limits them and the width must fall
  // strictly between both bounds.
  open_bar({800, 60});
  const float width = tab_width(0);
  EXPECT_GT(width, kTabMinWidth);
  EXPECT_LT(width, kTabMaxWidth);
  // Tab 3 is the last of the five that has a neighbour to measure against.
  EXPECT_FLOAT_EQ(tab_width(3), width);
}

TEST_F(TabComponentTest, ALongTitleDoesNotWidenItsTab) {
  props = tabs_named({std::string(400, 'x'), "two", "three"});
  open_bar({1600, 60});
  EXPECT_FLOAT_EQ(tab_width(0), kTabMaxWidth);
}

TEST_F(TabComponentTest, ManyTabsStayInsideTheBar) {
  // Thirty tabs at the 60 px minimum would need 1800 px, far more than the bar, yet the new-tab
  // button must still end within it.
  std::vector<std::string> titles(30, "tab");
  props = tabs_named(titles);
  open_bar({800, 60});
  auto new_tab = saved_position("new_tab_button");
  // An assertion rather than an expectation, because the next line dereferences the position.
  ASSERT_TRUE(new_tab);
  EXPECT_LE(new_tab->max.x, 800);
}

TEST_F(TabComponentTest, LeftRightAndMiddleClicksDispatchTheirActions) {
  props = tabs_named({"one", "two", "three"});
  open_bar();
  const vuvodo::Vector2F at = on_tab(1);
  EXPECT_EQ(logged([&] {
              click(at);
              platform->run_until_idle();
            }),
            owner("ActivateTab(1)"));
  EXPECT_EQ(logged([&] {
              // The press is sent straight to the window, and its point must come back unchanged
              // in the action.
              window->dispatch_event(vuvodo::event::RightMouseDown{at});
              platform->run_until_idle();
            }),
            owner(fmt::format("ToggleTabRightClickMenu {{ tab_index: 1, position: ({}, {}) }}",
                              at.x, at.y)));
  EXPECT_EQ(logged([&] {
              window->dispatch_event(vuvodo::event::MiddleMouseDown{at});
              platform->run_until_idle();
            }),
            owner("CloseTab(1)"));
}

TEST_F(TabComponentTest, HoverShowsTheCloseButtonWhoseClickClosesWithoutActivating) {
  props = tabs_named({"one", "two"});
  open_bar();
  // Taken before any hover: the empty square holds the same saved position as the button, so one
  // point serves all three clicks below.
  const vuvodo::Vector2F close = centre_of(close_tab_button_position(1));
  // Not hovered yet: the close area is empty and the press lands on the tab.
  EXPECT_EQ(logged([&] {
              click(close);
              platform->run_until_idle();
            }),
            owner("ActivateTab(1)"));

  // The pointer enters the tab first, so that the button is drawn by the time it gets there.
  move_to(on_tab(1));
  move_to(close);
  EXPECT_EQ(logged([&] {
              click(close);
              platform->run_until_idle();
            }),
            owner("CloseTab(1)"));

  // Leaving the tab hides the button again.
  move_to({5, 5});
  EXPECT_EQ(logged([&] {
              click(close);
              platform->run_until_idle();
            }),
            owner("ActivateTab(1)"));
}

TEST_F(TabComponentTest, ATabBeingRenamedTakesNoLeftClick) {
  features::testing::ScopedFlag rename(features::FeatureFlag::TabRename, true);
  props = tabs_named({"one", "two"}, 1);
  open_bar();
  add_rename_editor("two");
  props.tab_rename_in_progress = true;
  // `props` changed after the bar was opened, so it has to be drawn again before the clicks.
  redraw();
  const vuvodo::Vector2F at = on_tab(1);
  // An empty log means that the press neither activated the tab nor dispatched anything else.
  EXPECT_TRUE(logged([&] {
                click(at);
                platform->run_until_idle();
              }).empty());
  EXPECT_EQ(logged([&] {
              window->dispatch_event(vuvodo::event::MiddleMouseDown{at});
              platform->run_until_idle();
            }),
            owner("CloseTab(1)"));
  // The other tabs are not being renamed.
  EXPECT_EQ(logged([&] {
              click(on_tab(0));
              platform->run_until_idle();
            }),
            owner("ActivateTab(0)"));
}

// The same setup as the test above without the flag: the tab then behaves like any other, although
// an editor and the renaming state are present.
TEST_F(TabComponentTest, RenameNeedsItsFlag) {
  props = tabs_named({"one", "two"}, 1);
  open_bar();
  add_rename_editor("two");
  props.tab_rename_in_progress = true;
  redraw();
  EXPECT_EQ(logged([&] {
              click(on_tab(1));
              platform->run_until_idle();
            }),
            owner("ActivateTab(1)"));
}

}  // namespace
}  // namespace vorn::workspace
