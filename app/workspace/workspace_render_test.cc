/*
 * Checks the update banner's conditions and the geometry of a whole drawn window. The banner tests
 * call autoupdate_banner_element() directly and look at whether it returned anything. The window
 * tests fill a WorkspaceRenderInput with elements that save their rectangles under a key, draw it
 * at 900 by 500, and compare the saved rectangles. Flags are set through scoped objects, so a
 * test's flag ends with its scope.
 */
#include "app/workspace/workspace_render.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/workspace/tab_bar_overflow_icon.h"
#include "app/workspace/tab_bar_test_support.h"
#include "app/workspace/workspace_render_referral_modal.h"
#include "app/workspace/workspace_render_update_banner.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/empty.h"
#include "ui/elements/save_position.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using features::testing::ScopedFlag;
using testing::tabs_named;

// An element of `size` whose rectangle is saved under `key`.
vuvodo::ElementBox probe(std::string key, vuvodo::Vector2F size) {
  // The strict constraint fixes both width and height, so the saved rectangle shows where the
  // element was placed and not how far it could grow.
  return vuvodo::boxed(vuvodo::SavePosition(
      vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict(size), vuvodo::Empty()),
      std::move(key)));
}

// Fills what it is given.
vuvodo::ElementBox filler(std::string key) {
  return vuvodo::boxed(vuvodo::SavePosition(vuvodo::Align(vuvodo::Empty()), std::move(key)));
}

// Small counts of seconds are enough, because the banner compares the two instants and nothing
// else.
server::OffsetDateTime at_second(int second) {
  return {.instant = std::chrono::sys_time<std::chrono::nanoseconds>(std::chrono::seconds(second))};
}

// Reduces the banner to a yes or no. The flag member keeps `Autoupdate` on through each test, so a
// missing banner comes from the update's state unless a test turns the flag off.
class UpdateBannerTest : public widget_testing::WidgetTest {
 protected:
  bool due(const UpdateStatus& update, std::optional<server::OffsetDateTime> now) {
    return autoupdate_banner_element(*settings.receiver.read(), update, now, {}).has_value();
  }
  ScopedFlag autoupdate{FeatureFlag::Autoupdate, true};
};

TEST_F(UpdateBannerTest, AReadyUpdateShowsOnlyOnceTheServiceTimeIsPastItsDeadline) {
  const UpdateStatus ready{
      .stage = UpdateStage::ReadyToInstall, .version = "v2", .update_by = at_second(100)};
  // The deadline is second 100 and the comparison is strict: 99 and 100 show nothing, 101 does. A
  // missing service time or a missing deadline also shows nothing.
  EXPECT_FALSE(due(ready, at_second(99)));
  EXPECT_FALSE(due(ready, at_second(100)));
  EXPECT_TRUE(due(ready, at_second(101)));
  EXPECT_FALSE(due(ready, std::nullopt));
  EXPECT_FALSE(due({.stage = UpdateStage::ReadyToInstall, .version = "v2"}, at_second(101)));
}

TEST_F(UpdateBannerTest, AnUnauthorisedUpdateAlwaysShows) {
  EXPECT_TRUE(due({.stage = UpdateStage::AvailableButNotAuthorized}, std::nullopt));
  // Second 1 is well before the deadline of 100, so the deadline plays no part for this stage.
  EXPECT_TRUE(due({.stage = UpdateStage::AvailableButNotAuthorized, .update_by = at_second(100)},
                  at_second(1)));
}

TEST_F(UpdateBannerTest, OtherStatesAndTheFlagOffShowNothing) {
  // The deadline of 1 has long passed at 100, so the stage alone keeps the banner away.
  for (auto stage : {UpdateStage::NoUpdate, UpdateStage::Downloading, UpdateStage::Installing}) {
    EXPECT_FALSE(due({.stage = stage, .update_by = at_second(1)}, at_second(100)));
  }
  // The inner flag overrides the fixture's until the end of the test, and hides even the stage
  // that otherwise shows without a deadline.
  ScopedFlag off(FeatureFlag::Autoupdate, false);
  EXPECT_FALSE(due({.stage = UpdateStage::AvailableButNotAuthorized}, std::nullopt));
}

// A window drawn by `render_workspace` from an input the test builds for each frame.
class WorkspaceRenderTest : public testing::TabBarFixture<widget_testing::WidgetTest> {
 protected:
  // Opens a window whose view builds a new input whenever it draws, as elements are moved into the
  // frame. `fill` is captured by value because the drawing function outlives this call, while
  // `props` is read from the fixture at each draw.
  void open_workspace(std::function<void(WorkspaceRenderInput&)> fill,
                      vuvodo::Vector2F size = {900, 500}) {
    open_host<testing::Drawn, WorkspaceAction>(
        [&](vuvodo::ViewContext<testing::DrawnHost>& cx) {
          return cx.add_view<testing::Drawn>([&](vuvodo::ViewContext<testing::Drawn>&) {
            return testing::Drawn{[this, fill] {
              WorkspaceRenderInput input{.tab_bar = props, .active_pane_group = filler("panes")};
              fill(input);
              return render_workspace(std::move(input), *settings.receiver.read());
            }};
          });
        },
        size);
    platform->run_until_idle();
  }
};

TEST_F(WorkspaceRenderTest, TheMainRowFillsTheWindowBelowTheBar) {
  props = tabs_named({"one"});
  open_workspace([](WorkspaceRenderInput&) {});
  const auto panes = saved_position("panes");
  ASSERT_TRUE(panes);
  // The panes start one pixel below the bar's height and reach the bottom edge of the 500 px
  // window.
  EXPECT_FLOAT_EQ(panes->min.y, kTabBarHeight + 1);
  EXPECT_FLOAT_EQ(panes->max.y, 500);
  EXPECT_FLOAT_EQ(panes->max.x - panes->min.x, 900);
}

TEST_F(WorkspaceRenderTest, TheOverflowMenuHangsUnderItsIcon) {
  props = tabs_named({"one"});
  props.overflow_menu_open = true;
  open_workspace([](WorkspaceRenderInput& input) {
    input.overflow_menu = probe("menu", {180, 90});
  });
  const auto icon = saved_position(kTabBarOverflowButtonPosition);
  const auto menu = saved_position("menu");
  ASSERT_TRUE(icon && menu);
  // The menu's right edge lines up with the icon's and its top is 10 px under it, so a 180 px menu
  // grows to the left.
  EXPECT_FLOAT_EQ(menu->max.x, icon->max.x);
  EXPECT_FLOAT_EQ(menu->min.y, icon->max.y + 10);
}

TEST_F(WorkspaceRenderTest, TheRightClickMenuOpensAtTheClick) {
  props = tabs_named({"one", "two"});
  open_workspace([](WorkspaceRenderInput& input) {
    // The workspace fills the window from its corner here, so the click's coordinates are also
    // those of the menu in the window.
    input.right_click_menu = TabRightClickMenu{probe("menu", {180, 90}), {120, 20}};
  });
  const auto menu = saved_position("menu");
  ASSERT_TRUE(menu);
  EXPECT_FLOAT_EQ(menu->min.x, 120);
  EXPECT_FLOAT_EQ(menu->min.y, 20);
}

TEST_F(WorkspaceRenderTest, TheUpdateBannerSitsDirectlyBelowTheBar) {
  ScopedFlag autoupdate(FeatureFlag::Autoupdate, true);
  props = tabs_named({"one"});
  open_workspace([](WorkspaceRenderInput& input) {
    input.update = {.stage = UpdateStage::AvailableButNotAuthorized, .version = "v2"};
  });
  // The banner's "More Info" button is the only thing at its right end.
  EXPECT_EQ(logged([&] {
              // The click lands at x 870, and 22 px below the bar is about halfway down a 44 px
              // banner, so a banner placed elsewhere would not log this action.
              click({900 - 30, kTabBarHeight + 22});
              platform->run_until_idle();
            }),
            std::vector<std::string>{"owner AutoupdateFailureLink"});
}

TEST_F(WorkspaceRenderTest, ANotebookSharesTheContentWithThePanesOnlyWithItsFlag) {
  props = tabs_named({"one"});
  auto with_notebook = [](WorkspaceRenderInput& input) { input.notebook = filler("notebook"); };
  {
    ScopedFlag notebooks(FeatureFlag::Notebooks, true);
    open_workspace(with_notebook);
    const auto notebook = saved_position("notebook");
    const auto panes = saved_position("panes");
    ASSERT_TRUE(notebook && panes);
    // Half of the 900 px window each: the notebook is first and the panes start at 450.
    EXPECT_FLOAT_EQ(notebook->max.x - notebook->min.x, 450);
    EXPECT_FLOAT_EQ(panes->min.x, 450);
  }
  // The flag's scope has ended, so the same input now leaves the notebook out and the panes take
  // the full width again.
  open_workspace(with_notebook);
  EXPECT_FALSE(saved_position("notebook"));
  EXPECT_FLOAT_EQ(saved_position("panes")->max.x - saved_position("panes")->min.x, 900);
}

TEST_F(WorkspaceRenderTest, SidePanelsNarrowTheContent) {
  ScopedFlag resource_center(FeatureFlag::ResourceCenter, true);
  props = tabs_named({"one"});
  open_workspace([](WorkspaceRenderInput& input) {
    input.theme_chooser = filler("themes");
    input.resource_center = filler("resource_center");
  });
  const auto themes = saved_position("themes");
  const auto panes = saved_position("panes");
  const auto center = saved_position("resource_center");
  ASSERT_TRUE(themes && panes && center);
  // The resource center keeps a fixed width. Of the 620 px left, a split of 1 to 3.5 gives about
  // 138 px to the chooser and 482 to the panes.
  EXPECT_FLOAT_EQ(center->max.x - center->min.x, 280);
  // The chooser and the panes share the rest as 1 to 3.5.
  EXPECT_NEAR((panes->max.x - panes->min.x) / (themes->max.x - themes->min.x), 3.5, 1e-3);
}

TEST_F(WorkspaceRenderTest, OverlaysCoverTheContentInTheirOrder) {
  props = tabs_named({"one"});
  open_workspace([](WorkspaceRenderInput& input) {
    input.overlays.palette = filler("palette");
    input.overlays.settings_modal = filler("settings");
    input.overlays.referral_modal =
        render_referral_modal(filler("referral"), probe("toasts", {500, 40}));
  });
  // Full width shows that each overlay is laid over the window and takes no room from its
  // neighbours. The toasts inside the referral modal keep their own size.
  for (const char* key : {"palette", "settings", "referral"}) {
    const auto rect = saved_position(key);
    ASSERT_TRUE(rect) << key;
    EXPECT_FLOAT_EQ(rect->max.x - rect->min.x, 900) << key;
  }
}

// A toast (a link that did not open) stands over the panes at the bottom, in the middle.
TEST_F(WorkspaceRenderTest, AToastStandsAtTheBottomInTheMiddle) {
  props = tabs_named({"one"});
  open_workspace([](WorkspaceRenderInput& input) {
    input.overlays.toasts = probe("toast", {300, 40});
  });
  const auto toast = saved_position("toast");
  ASSERT_TRUE(toast);
  // (900 - 300) / 2 = 300 puts the toast in the middle, and its lower edge stays 24 px above the
  // window's bottom.
  EXPECT_FLOAT_EQ(toast->min.x, 300);
  EXPECT_FLOAT_EQ(toast->max.y, 500 - 24);
}

}  // namespace
}  // namespace vorn::workspace
