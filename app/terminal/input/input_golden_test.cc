#include <gtest/gtest.h>

#include "app/config/scoped_flag.h"
#include "app/terminal/input/input_test_support.h"
#include "app/widgets/testing/golden_fixture.h"
#include "base/test_wait.h"

namespace vorn::terminal::input {
namespace {

class InputGoldenTest : public testing::InputFixture<widget_testing::WidgetGoldenTest> {};

// The built-in prompt and the history menu opened above it with Up, the newest entry recalled;
// an entry with an ESC shows its picture.
TEST_P(InputGoldenTest, PromptAndHistoryMenu) {
  use_theme();
  // The menu's height is its own cap, as over a terminal, not the window's.
  open_input({560, 400}, 150);
  bootstrap(tty::Shell::Zsh, "5.8", {}, {"ls -la", "git status", "echo \x1b[31mred", "git stash"});
  {
    auto locked = model->lock();
    PrecmdValue prompt;
    prompt.pwd = "/home/vorn/project";
    prompt.git_branch = "main";
    locked->block_list_mut().start_active_block();
    locked->block_list_mut().preexec();
    locked->block_list_mut().block_finished(BlockFinishedValue{0});
    locked->block_list_mut().precmd(prompt);
  }
  press("up");
  expect_frame("terminal/input", "history_menu");
}

// The completion menu opened upward from the cursor over the catalogue's subcommands of git:
// icons, a description beside each row as far as the menu is wide, the selected row described
// in full beside the menu, and the scroll bar of a list longer than the menu.
TEST_P(InputGoldenTest, CompletionMenuWithDescriptionPopup) {
  const features::testing::ScopedFlag icons(features::FeatureFlag::CompletionIcons, true);
  use_theme();
  open_input({720, 440}, 210);
  bootstrap(tty::Shell::Bash, "5.2");
  type("git ");
  // The ghost text comes from a background run; the picture shows it, so it must be in first.
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return ghost_text() == "add";
  }));
  press("tab");
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return read([](const Input& view, const vuvodo::AppContext&) {
      return std::holds_alternative<suggestions_mode::TabCompletion>(view.suggestions_mode);
    });
  }));
  platform->run_until_idle();
  expect_frame("terminal/input", "completion_menu");
}

// The command inspector's box above the word it explains: the word, its kind and what it does.
TEST_P(InputGoldenTest, CommandInspectorBox) {
  const features::testing::ScopedFlag x_ray(features::FeatureFlag::CommandXRay, true);
  use_theme();
  open_input({480, 220}, 120);
  bootstrap(tty::Shell::Bash, "5.2");
  type("git checkout main");
  update([](Input& view, Input::Cx& cx) { view.show_x_ray_at_offset(6, false, cx); });
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return read(
        [](const Input& view, const vuvodo::AppContext&) { return view.command_x_ray != nullptr; });
  }));
  platform->run_until_idle();
  expect_frame("terminal/input", "command_inspector");
}

INSTANTIATE_TEST_SUITE_P(Themes, InputGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::terminal::input
