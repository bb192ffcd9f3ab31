#include <gtest/gtest.h>

#include "app/widgets/testing/golden_fixture.h"
#include "app/workspace/palettes/palette_test_support.h"

namespace vorn::palette {
namespace {

namespace cc = terminal::command_context;

class PaletteGoldenTest : public testing::PaletteFixtureOn<widget_testing::WidgetGoldenTest> {};

// "split" filters the commands: the matched characters bold, the key caps at the right, the
// best match selected.
TEST_P(PaletteGoldenTest, CommandsFilteredWithKeyCaps) {
  use_theme();
  open(true, {700, 420});
  show(PaletteMode::Command);
  set_query("split");
  expect_frame("workspace/palettes", "commands");
}

// The sessions of two windows, newest first: a running one with the "Current Session" badge and
// a finished one.
TEST_P(PaletteGoldenTest, SessionsWithStatusAndTheCurrentBadge) {
  use_theme();
  *sessions = {testing::session("~/src/vorn", {cc::LastRun{"make test", 5}}, 2, 1),
               testing::session("~/docs", {cc::Running{"vim notes.md"}}, 1, 9)};
  open(true, {700, 420});
  show(PaletteMode::Navigation);
  expect_frame("workspace/palettes", "sessions");
}

// Launch configurations with their window and tab pills, and the "+" after the query field.
TEST_P(PaletteGoldenTest, LaunchConfigurationsWithPills) {
  use_theme();
  settings.sender.update([](settings::Settings& next) {
    using launch_config::TabTemplate;
    next.vorn_config.launch_configs = {
        {"Dev Box", {{{TabTemplate{}}}}},
        {"Release", {{{TabTemplate{}, TabTemplate{}}}, {{TabTemplate{}}}}}};
  });
  open(true, {700, 420});
  show(PaletteMode::LaunchConfig);
  expect_frame("workspace/palettes", "launch_configs");
}

INSTANTIATE_TEST_SUITE_P(Themes, PaletteGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::palette
