#include <gtest/gtest.h>

#include "app/terminal/input/input_test_support.h"
#include "app/widgets/testing/golden_fixture.h"

namespace vorn::terminal::input {
namespace {

class InputGoldenTest : public testing::InputFixture<widget_testing::WidgetGoldenTest> {};

// The built-in prompt and the history menu opened above it with Up, the newest entry recalled;
// an entry with an ESC shows its picture.
TEST_P(InputGoldenTest, PromptAndHistoryMenu) {
  use_theme();
  open_input({560, 260}, 150);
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

INSTANTIATE_TEST_SUITE_P(Themes, InputGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::terminal::input
