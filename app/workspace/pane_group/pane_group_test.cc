// The pane group where no shell can start: every pane shows its error, which is enough for what
// does not need a running session.

#include "app/workspace/pane_group/pane_group.h"

#include <gtest/gtest.h>

#include "app/settings/test_user_defaults.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/pane_group/no_shells_launcher.h"
#include "base/test_temp_dir.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::pane_group {
namespace {

namespace pa = pane_group_action;

using testing::NoShells;

// Hosts one real pane group in a headless window with a launcher that starts no shell. Tests open
// a layout, act through `update`, then read the group's state or the last drawn frame.
class PaneGroupTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  // May be called again within a test: the new group then replaces the old one in `group_view`,
  // and the helpers speak of the new one.
  void open(PanesLayout layout = SingleSession{}) {
    // Models can only be added through the store, so the resources are put together inside an
    // update.
    PaneGroupResources resources = app.update([&](vuvodo::MutableAppContext& store) {
      return PaneGroupResources{.settings = settings.receiver,
                                .settings_sender = settings.sender,
                                .lifecycle = lifecycle.receiver,
                                .history = store.add_model<terminal::History>(
                                    [](auto&) { return terminal::History(std::nullopt); }),
                                .server_api = std::make_shared<server::ServerApi>(),
                                .model_event_sender = std::nullopt,
                                .banner_state = store.add_model<ShellBannerState>(
                                    [](auto&) { return ShellBannerState{}; }),
                                .user_defaults = std::make_shared<settings::TestUserDefaults>(),
                                .shell_launcher = launcher};
    });
    PaneGroupArgs args{.resources = std::move(resources), .layout = std::move(layout)};
    open_host<PaneGroup, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<PaneGroup, widget_testing::Pick>>& cx) {
          auto view = cx.add_typed_action_view<PaneGroup>([&](PaneGroup::Cx& group_cx) {
            return PaneGroup::create(std::move(args), group_cx);
          });
          // The handle is kept here because the host is built around it, while the tests need to
          // reach the group itself.
          group_view.emplace(view);
          return view;
        },
        {400, 300});
    // Runs the work that opening queued, so that assertions see a settled group and a drawn frame.
    platform->run_until_idle();
  }
  // The reference points into the app's store, so it is good only while the app keeps that view;
  // the tests call this again after each change.
  const PaneGroup& group() {
    return *app.update([&](vuvodo::MutableAppContext& store) { return &store.view(*group_view); });
  }
  template <typename F>
  void update(F&& f) {
    app.update(
        [&](vuvodo::MutableAppContext& store) { group_view->update(store, std::forward<F>(f)); });
    platform->run_until_idle();
  }

  // Shared with the group's resources, so a test can read how many starts the group asked for.
  std::shared_ptr<NoShells> launcher = std::make_shared<NoShells>();
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<PaneGroup>> group_view;
};

TEST_F(PaneGroupTest, TheShareModalsPaletteIsRebuiltOnEveryThemeChange) {
  open();
  // Reads the palette anew on each call, so calls after the theme change see the rebuilt one.
  auto entry = [&](size_t slot) {
    const terminal::Rgba color = group().share_palette()[slot];
    return std::array<int, 4>{color.r, color.g, color.b, color.a};
  };
  settings.sender.update([](settings::Settings& next) {
    next.theme = theme::built_in_theme(theme::ThemeKind::Light);
  });
  // The group hears of new settings through their channel, so the palette is read only once that
  // work has run.
  platform->run_until_idle();
  // Slots 232 to 255 are the grey ramp of the 256-colour palette, 8 + 10 * (slot - 232): slot 241
  // gives 8 + 90 = 98 and slot 255 gives 8 + 230 = 238.
  EXPECT_EQ(entry(232), (std::array<int, 4>{8, 8, 8, 255}));
  EXPECT_EQ(entry(241), (std::array<int, 4>{98, 98, 98, 255}));
  EXPECT_EQ(entry(255), (std::array<int, 4>{238, 238, 238, 255}));
  // The low slots come from the theme, unlike the fixed ramp above, so this is the value that
  // shows the new theme was used.
  const terminal::Rgba light_black = group().share_palette()[0];
  EXPECT_EQ(light_black, terminal::Colors::from(settings.receiver.read()->theme).normal[0]);
}

TEST_F(PaneGroupTest, ASplitOfAPaneOutsideTheGroupIsRefusedBeforeAnySessionStarts) {
  open();
  // Opening the group already starts one session; the count below must stay at this value.
  ASSERT_EQ(launcher->starts, 1);
  update([](PaneGroup& group, PaneGroup::Cx& cx) {
    // A freshly drawn id belongs to no pane, so the split has no target in the tree.
    group.handle_action(pa::Insert{Direction::Right, vuvodo::EntityId::next()}, cx);
  });
  EXPECT_EQ(launcher->starts, 1);
  EXPECT_EQ(group().sessions().size(), 1U);
  EXPECT_EQ(group().panes().pane_count, 1U);
}

TEST_F(PaneGroupTest, ALayoutWithoutPanesGetsOneNewSession) {
  // A branch with an empty list of children: a layout that is present but names no pane.
  open(launch_config::PaneTemplateType{
      launch_config::PaneBranchTemplate{launch_config::SplitDirection::Horizontal, {}}});
  EXPECT_EQ(launcher->starts, 1);
  ASSERT_EQ(group().sessions().size(), 1U);
  // A branch has no pane of its own, so this expects the root to be a lone leaf, and the focused
  // one.
  EXPECT_EQ(group().panes().root.pane(), group().focused_pane());
}

// A launch configuration's pane whose folder is gone draws a banner across the group that names
// the folder; a pane in a folder that exists draws none.
TEST_F(PaneGroupTest, AMissingLaunchConfigurationFolderIsNamedInABanner) {
  using vuvodo::ui_components::testing::all_glyphs;
  using vuvodo::ui_components::testing::all_rects;
  base::TempDir dir;
  // Finds the banner by its look: the first rectangle with the overlay fill that spans the full
  // width of 400 given to the host. Returns how many glyphs lie inside it, or none when no such
  // rectangle was drawn.
  const auto banner_glyphs = [&]() -> std::optional<size_t> {
    const auto snapshot = settings.receiver.read();
    const settings::Settings& current = *snapshot;
    const vuvodo::Fill strip = theme::to_element_fill(current.ui_builder.overlay_background());
    for (const auto& rect : all_rects(last_frame())) {
      if (rect.background != strip || rect.bounds.size().x != 400) continue;
      size_t glyphs = 0;
      for (const auto& glyph : all_glyphs(last_frame()))
        glyphs += rect.bounds.contains(glyph.position);
      return glyphs;
    }
    return std::nullopt;
  };
  const auto pane_in = [](const std::filesystem::path& folder) {
    return launch_config::PaneTemplateType{
        launch_config::PaneTemplate{folder.string(), {launch_config::CommandTemplate{"make"}}}};
  };

  open(pane_in(dir.path()));
  EXPECT_FALSE(group().missing_folder_banner().has_value());
  EXPECT_EQ(banner_glyphs(), std::nullopt);

  // The parent folder exists and only the last component is missing, so the name in the banner
  // must come from the template's path.
  open(pane_in(dir.path() / "gone"));
  ASSERT_TRUE(group().missing_folder_banner().has_value());
  const std::optional<size_t> glyphs = banner_glyphs();
  ASSERT_TRUE(glyphs.has_value()) << "no banner drawn";
  // The sentence and the folder's whole path.
  EXPECT_GT(*glyphs, (dir.path() / "gone").string().size() + 40);
}

TEST_F(PaneGroupTest, ActionsPrintTheirNameAndPayload) {
  const vuvodo::EntityId pane{7};
  EXPECT_EQ(debug_text(pa::Insert{Direction::Down, pane}), "Insert(Down, 7)");
  // Whole floats print without a fraction: 3 stays "3" beside "4.5".
  EXPECT_EQ(debug_text(pa::ResizeMove{{3, 4.5f}}), "ResizeMove((3, 4.5))");
  EXPECT_EQ(debug_text(pa::NavigatePrev{}), "NavigatePrev");
}

}  // namespace
}  // namespace vorn::pane_group
