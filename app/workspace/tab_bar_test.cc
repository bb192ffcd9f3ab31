/*
 * Checks which controls the bar shows for given props, how they are laid out and which action a
 * click on them sends. Controls are found by the keys under which the elements save their
 * positions, so the tests depend on those strings. The host only records actions, so a click does
 * not alter `props`; a test that wants another state sets it and calls `redraw`.
 */
#include "app/workspace/tab_bar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/workspace/tab_bar_overflow_icon.h"
#include "app/workspace/tab_bar_test_support.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using features::testing::ScopedFlag;
using testing::tabs_named;

class TabBarTest : public testing::TabBarFixture<widget_testing::WidgetTest> {
 protected:
  // A key counts as shown once an element has saved a position under it.
  bool shows(std::string_view key) { return saved_position(key).has_value(); }
  std::vector<std::string> clicking(std::string_view key) {
    // Running until idle inside the logged block lets the effects of the click finish before the
    // log is returned.
    return logged([&] {
      click_saved(key);
      platform->run_until_idle();
    });
  }
};

TEST_F(TabBarTest, OneTabWithFlagsOffShowsTheWelcomeTipsPill) {
  props = tabs_named({"one"});
  open_bar();
  // The pointer is not on the tab, but the empty placeholder saves the close button's position
  // too.
  EXPECT_TRUE(shows("close_tab_button:0"));
  EXPECT_TRUE(shows("welcome_tips_pill"));
  EXPECT_FALSE(shows("resource_center_button"));
  // Left to right: tab, new-tab button, pill, overflow icon at the right end.
  EXPECT_LT(saved_position("close_tab_button:0")->max.x, saved_position("new_tab_button")->min.x);
  EXPECT_LT(saved_position("new_tab_button")->max.x, saved_position("welcome_tips_pill")->min.x);
  EXPECT_LT(saved_position("welcome_tips_pill")->max.x,
            saved_position(kTabBarOverflowButtonPosition)->min.x);
  // The window is 900 px wide by default and the bar's right padding is 5, so the icon ends at
  // 895.
  EXPECT_FLOAT_EQ(saved_position(kTabBarOverflowButtonPosition)->max.x, 900 - 5);

  // The "owner" prefix shows that the action reached the host rather than being handled in the
  // bar.
  EXPECT_EQ(clicking("new_tab_button"), std::vector<std::string>{"owner AddTab"});
  EXPECT_EQ(clicking("welcome_tips_pill"), std::vector<std::string>{"owner ToggleWelcomeTips"});
  EXPECT_EQ(clicking(kTabBarOverflowButtonPosition),
            std::vector<std::string>{"owner ToggleTabBarOverflowMenu"});
}

TEST_F(TabBarTest, NoPillOnceTheWelcomeTipsAreHiddenForGood) {
  props = tabs_named({"one"});
  props.welcome_tips_hidden = true;
  open_bar();
  EXPECT_FALSE(shows("welcome_tips_pill"));
  // Hiding the pill must not bring in the resource centre, which depends on its own condition.
  EXPECT_FALSE(shows("resource_center_button"));
}

TEST_F(TabBarTest, TheResourceCenterReplacesThePillWithItsFlagOrTheOnboardingSetting) {
  props = tabs_named({"one"});
  {
    // The flag is limited to this block, so that the later part tests the onboarding setting by
    // itself.
    ScopedFlag resource_center(FeatureFlag::ResourceCenter, true);
    open_bar();
    EXPECT_FALSE(shows("welcome_tips_pill"));
    ASSERT_TRUE(shows("resource_center_button"));
    // The icon sits inside the "Getting Started" pill, then alone at the overflow icon.
    const float overflow = saved_position(kTabBarOverflowButtonPosition)->min.x;
    // The pill's 4 px margin and 1 px border keep its icon away from the overflow icon.
    EXPECT_LT(saved_position("resource_center_button")->max.x, overflow);
    // The props are read when the bar is drawn, so the change needs a `redraw` to show.
    props.tips_completed = true;
    redraw();
    EXPECT_FLOAT_EQ(saved_position("resource_center_button")->max.x, overflow);
    EXPECT_EQ(clicking("resource_center_button"),
              std::vector<std::string>{"owner ToggleResourceCenter"});
  }
  settings.sender.update([](settings::Settings& s) { s.onboarding_features_enabled = true; });
  props.tips_completed = false;
  redraw();
  EXPECT_FALSE(shows("welcome_tips_pill"));
  EXPECT_TRUE(shows("resource_center_button"));
}

TEST_F(TabBarTest, TheOverflowIconTakesNoClickWhileItsMenuIsOpen) {
  props = tabs_named({"one"});
  props.overflow_menu_open = true;
  open_bar();
  // The position is saved with the menu open as well, so an empty log means that the click was not
  // taken, not that the button was missing.
  EXPECT_TRUE(clicking(kTabBarOverflowButtonPosition).empty());
}

TEST_F(TabBarTest, AReadyUpdateWidensTheOverflowIconIntoItsPill) {
  props = tabs_named({"one"});
  open_bar();
  auto icon = saved_position("overflow_menu_button");
  ASSERT_TRUE(icon);
  // The strict square of the plain icon.
  EXPECT_FLOAT_EQ(icon->max.x - icon->min.x, 28);
  update = UpdateStage::ReadyToInstall;
  redraw();
  icon = saved_position("overflow_menu_button");
  // The fixed width of the "Update Available" pill, with its margin included.
  EXPECT_FLOAT_EQ(icon->max.x - icon->min.x, 150);
}

}  // namespace
}  // namespace vorn::workspace
