/*
 * Compares pictures of the rendered prompt with stored frames, once for the built-in form and once
 * for the shell's own. Each test fills a PromptFixture with a session and prompt values, and show
 * then opens a small window whose PromptView draws from that fixture's model. The fixture has to
 * be filled before show, which renders until the platform is idle.
 */
#include <gtest/gtest.h>

#include "app/terminal/input/input_prompt.h"
#include "app/terminal/input/input_prompt_test_support.h"
#include "app/widgets/testing/golden_fixture.h"
#include "base/hex.h"

namespace vorn::terminal {
namespace {

// Shows the prompt of the fixture's model, as the input area does.
struct PromptView {
  using Event = int;
  static std::string_view ui_name() { return "PromptView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    // render_prompt expects its caller to hold the lock, and it stays held while the element is
    // built.
    auto locked = fixture->model.lock();
    return render_prompt(*locked, fixture->sources(), *settings.read(), size_info, false);
  }
  // Not owned: the fixture must live for as long as the view can be rendered.
  testing::PromptFixture* fixture;
  watch::Receiver<settings::Settings> settings;
  PaneSizeInfo size_info;
};

class InputPromptGoldenTest : public widget_testing::WidgetGoldenTest {
 protected:
  void show(testing::PromptFixture& fixture) {
    use_theme();
    PaneSizeInfo size_info;
    // Copies just the SizeInfo base from the block list; the remaining pane fields keep their
    // defaults. The lock ends with this statement, so the render can take it.
    static_cast<SizeInfo&>(size_info) = fixture.model.lock()->block_list().size();
    open_host<PromptView, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<PromptView, widget_testing::Pick>>& cx) {
          return cx.template add_view<PromptView>([&](vuvodo::ViewContext<PromptView>&) {
            return PromptView{&fixture, settings.receiver, size_info};
          });
        },
        {480, 40}, vuvodo::Insets{.top = 10, .left = 12});
    platform->run_until_idle();
  }
};

TEST_P(InputPromptGoldenTest, BuiltInPromptWithEnvironmentRemoteLabelAndBranch) {
  testing::PromptFixture fixture;
  // Registers session 3 with its home before the prompt names it, so the directory is drawn as
  // "~/src/vorn" and the remote label appears.
  fixture.add_remote_session(3, "/home/ana");
  fixture.bootstrapped_prompt({.pwd = "/home/ana/src/vorn",
                               .git_branch = "main",
                               .virtual_env = "/home/ana/src/vorn/.venv",
                               .session_id = 3});
  show(fixture);
  expect_frame("terminal/input", "builtin_prompt");
}

TEST_P(InputPromptGoldenTest, ShellPs1Grid) {
  testing::PromptFixture fixture(/*honor_ps1=*/true);
  // The prompt value is hex, as a shell sends it. Its escapes give bold green for the user and
  // host and blue for the directory, so the frame shows that the grid keeps the shell's colours.
  fixture.bootstrapped_prompt(
      {.pwd = "/tmp", .ps1 = base::hex_encode("\x1b[1;32mana@box\x1b[0m:\x1b[34m/tmp\x1b[0m$ ")});
  show(fixture);
  expect_frame("terminal/input", "ps1_prompt");
}

INSTANTIATE_TEST_SUITE_P(Themes, InputPromptGoldenTest,
                         ::testing::ValuesIn(widget_testing::kGoldenThemes),
                         widget_testing::theme_param_name);

}  // namespace
}  // namespace vorn::terminal
