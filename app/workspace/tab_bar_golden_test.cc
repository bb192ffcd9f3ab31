/*
 * Checks rendered frames of the bar against named golden images, once for each golden theme. A
 * test picks the theme, fills `props` and opens the window, then hovers or changes state before
 * the frame is compared. Hovering has to come after opening, because it looks up a position that
 * an earlier frame saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/config/scoped_flag.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/tab_bar.h"
#include "app/workspace/tab_bar_test_support.h"

namespace vorn::workspace {
namespace {

using testing::tabs_named;

// 34 px of bar and its 1 px bottom line, so the frame holds nothing below the bar.
constexpr vuvodo::Vector2F kBarOnly{720, kTabBarHeight + 1};

class TabBarGoldenTest : public testing::TabBarFixture<widget_testing::WidgetGoldenTest> {
 protected:
  // Hovers the middle of a tab's title.
  void hover_tab(std::size_t index) {
    // The key is found even while the button is hidden, since a placeholder of the same size saves
    // it.
    auto close = saved_position(close_tab_button_position(index));
    ASSERT_TRUE(close);
    // Left of the button's edge the pointer hovers the tab but not the button itself.
    move_to({close->min.x - 30, (close->min.y + close->max.y) / 2});
  }
};

TEST_P(TabBarGoldenTest, OneTab) {
  use_theme();
  props = tabs_named({"zsh"});
  open_bar(kBarOnly);
  expect_frame("workspace", "tab_bar_one_tab");
}

// The third of five active, the fourth hovered with its close button.
TEST_P(TabBarGoldenTest, FiveTabs) {
  use_theme();
  props = tabs_named({"zsh", "~/src/vorn", "cargo build --release", "htop", "ssh prod"}, 2);
  open_bar(kBarOnly);
  hover_tab(3);
  expect_frame("workspace", "tab_bar_five_tabs");
}

// An active Cyan tab, a hovered Magenta one and one without colour.
TEST_P(TabBarGoldenTest, ColouredTabs) {
  use_theme();
  props = tabs_named({"server", "client", "logs"});
  props.tabs[0].color = theme::AnsiColorIdentifier::Cyan;
  props.tabs[1].color = theme::AnsiColorIdentifier::Magenta;
  open_bar(kBarOnly);
  // Hovering raises the Magenta tint from 40 to 60 %. The Cyan tab stays at 40 % and, being active
  // at the default index 0, also has its colour as the bottom border.
  hover_tab(1);
  expect_frame("workspace", "tab_bar_coloured_tabs");
}

TEST_P(TabBarGoldenTest, RenameEditorInTheActiveTab) {
  features::testing::ScopedFlag rename(features::FeatureFlag::TabRename, true);
  use_theme();
  props = tabs_named({"zsh", "build logs", "htop"}, 1);
  open_bar(kBarOnly);
  // The editor is added to an existing window, so the bar is opened first and `redraw` then shows
  // the changed props.
  add_rename_editor("build logs");
  props.tab_rename_in_progress = true;
  redraw();
  expect_frame("workspace", "tab_bar_rename");
}

INSTANTIATE_TEST_SUITE_P(Themes, TabBarGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::workspace
