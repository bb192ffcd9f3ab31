// The banner of a workspace window that says history is not being saved, and why, as the window
// draws it.

#include <gtest/gtest.h>

#include "app/settings/test_user_defaults.h"
#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/pane_group/no_shells_launcher.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/workspace.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::workspace {
namespace {

using vuvodo::ui_components::testing::all_glyphs;
using vuvodo::ui_components::testing::all_rects;
using widget_testing::Pick;

// The width is used again to recognise the banner's strip and to aim at its close button, so both
// follow a change made here.
constexpr vuvodo::Vector2F kWindow{720, 260};

// The base is a template parameter so that the golden test and the plain test share one setup. Its
// members depend on that parameter, which is why they are reached through `this->`.
template <typename Fixture>
class HistoryBannerFixture : public Fixture {
 protected:
  void open() {
    GlobalResourceHandles resources =
        vorn::testing::global_resource_handles(this->app, this->settings);
    // Replaces the receiver from the shared test resources, so that `tell` controls what this
    // workspace hears.
    resources.saving_problem = problem.receiver;
    resources.shell_launcher = std::make_shared<pane_group::testing::NoShells>();
    resources.user_defaults = std::make_shared<settings::TestUserDefaults>();
    this->template open_host<Workspace, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<Workspace, Pick>>& cx) {
          // The resources are moved into the workspace, so this factory can run only once for each
          // `open`.
          return cx.template add_typed_action_view<Workspace>([&](Workspace::Cx& workspace_cx) {
            return Workspace::create(
                WorkspaceArgs{new_workspace_source::Empty{}, std::move(resources), nullptr},
                workspace_cx);
          });
        },
        kWindow);
    this->platform->run_until_idle();
  }

  // Before `open` this only leaves a value for the workspace's first read. Afterwards it reaches
  // the subscription, and running until idle lets the banner change before the test looks. An
  // empty problem means saving works.
  void tell(sqlite::SavingProblem next) {
    problem.sender.update([&](sqlite::SavingProblem& told) { told = next; });
    this->platform->run_until_idle();
  }

  // The banner's strip, the width of the window, and how many glyphs it shows.
  std::optional<std::pair<vuvodo::RectF, size_t>> banner() {
    // `current` refers into this snapshot, so the snapshot has to stay alive as long as it is
    // used.
    const auto snapshot = this->settings.receiver.read();
    const settings::Settings& current = *snapshot;
    const vuvodo::Fill strip_fill = theme::to_element_fill(current.ui_builder.overlay_background());
    const float strip_height = 3 * current.ui_large_font_size;
    for (const auto& rect : all_rects(this->last_frame())) {
      // Fill and size must both match exactly, since other parts of the window may share one of
      // them. With a large font size of 16, the strip sought is 720 by 48.
      if (rect.background != strip_fill ||
          rect.bounds.size() != vuvodo::Vector2F{kWindow.x, strip_height}) {
        continue;
      }
      // A glyph counts by its position alone, even if part of its shape falls outside the strip.
      size_t glyphs = 0;
      for (const auto& glyph : all_glyphs(this->last_frame()))
        glyphs += rect.bounds.contains(glyph.position);
      return std::pair{rect.bounds, glyphs};
    }
    return std::nullopt;
  }

  watch::Channel<sqlite::SavingProblem> problem = watch::channel(sqlite::SavingProblem{});
};

using HistoryBannerGoldenTest = HistoryBannerFixture<widget_testing::WidgetGoldenTest>;

// The problem is told after opening, so the banner drawn here comes through the subscription and
// not the first read.
TEST_P(HistoryBannerGoldenTest, SaysThatHistoryIsNotBeingSavedAndWhy) {
  this->use_theme();
  open();
  tell("database or disk is full");
  expect_frame("workspace", "history_banner");
}

INSTANTIATE_TEST_SUITE_P(Themes, HistoryBannerGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

using HistoryBannerTest = HistoryBannerFixture<widget_testing::WidgetTest>;

// It comes with the problem, goes when saving works again, and once closed stays away until the
// problem changes.
TEST_F(HistoryBannerTest, ShowsWhileSavingFailsAndUntilClosed) {
  // Told before opening, so this case depends on the workspace reading the current problem at
  // start-up. The later ones arrive as changes.
  tell("/data/vorn.sqlite could not be opened (file is not a database)");
  open();
  auto shown = banner();
  ASSERT_TRUE(shown) << "no banner when the database could not be opened";
  // The fixed words "History is not being saved:" have 23 characters without their spaces, so more
  // than 20 glyphs means text is drawn, not just the close button.
  EXPECT_GT(shown->second, 20U) << "the banner holds no text";

  tell(std::nullopt);
  EXPECT_FALSE(banner()) << "the banner stayed after saving worked again";

  tell("database or disk is full");
  shown = banner();
  ASSERT_TRUE(shown) << "no banner when a write failed";
  // The close button's 20 points end 18 before the right edge.
  this->click({kWindow.x - 18 - 10, (shown->first.min.y + shown->first.max.y) / 2});
  this->platform->run_until_idle();
  EXPECT_FALSE(banner()) << "the close button left the banner";

  // Closing drops only the banner and leaves the subscription running, so a different problem
  // builds a new one.
  tell("disk I/O error");
  EXPECT_TRUE(banner()) << "a new problem did not show again";
}

}  // namespace
}  // namespace vorn::workspace
