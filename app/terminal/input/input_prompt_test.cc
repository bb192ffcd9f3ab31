/*
 * Checks the prompt's text, parts, fields and form against a model that the shared fixture steps
 * through bootstrap, prompts and finished commands. Most tests compare the plain text, which is
 * joined from the same parts that are drawn. Functions taking the mutex are called with it free,
 * while those taking the model or its blocks are called under a lock.
 */
#include "app/terminal/input/input_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "app/terminal/elements/block_grid_element.h"
#include "app/terminal/elements/view_test_support.h"
#include "app/terminal/input/input_prompt_test_support.h"
#include "base/path.h"

namespace vorn::terminal {
namespace {

using testing::PromptFixture;

// Taken from the environment, so that the expected "~" does not depend on a fixed path.
std::string home() { return base::HOME_DIR().value_or("/nonexistent-home"); }

class InputPromptTest : public ::testing::Test, public PromptFixture {
 protected:
  std::string text() { return prompt_text(model, sources(), settings); }
  // The temporary lock lasts to the end of the full expression, so prompt_form runs under it.
  PromptForm form(bool has_typed) { return prompt_form(model.lock()->block_list(), has_typed); }

  settings::Settings settings = testing::test_settings();
};

// With no session registered the notice follows the shell in the sources, zsh and then fish.
// Registering one makes it generic, although the shell has still not been bootstrapped.
TEST_F(InputPromptTest, NamesTheStartingShellUntilBootstrapped) {
  EXPECT_EQ(text(), "Starting zsh...");
  const PromptSources fish{sessions, tty::Shell::Fish};
  EXPECT_EQ(prompt_text(model, fish, settings), "Starting fish...");
  add_remote_session(7, std::nullopt);
  EXPECT_EQ(text(), "Starting shell...");
}

struct PromptCase {
  const char* name;
  testing::PromptValues precmd;
  std::string expected;
};

// One model serves all the cases, each adding a prompt of its own. The cases after the conda one
// also show that environments from an earlier prompt do not linger.
TEST_F(InputPromptTest, BuiltInPromptText) {
  const PromptCase cases[] = {
      {"no directory", {}, ">"},
      {"home", {.pwd = home()}, "~"},
      {"below home", {.pwd = home() + "/src"}, "~/src"},
      {"outside home", {.pwd = "/tmp"}, "/tmp"},
      {"venv path", {.pwd = "/tmp", .virtual_env = "/work/proj/.venv"}, "(.venv) /tmp"},
      {"venv without slash", {.pwd = "/tmp", .virtual_env = "env"}, "(env) /tmp"},
      {"conda first",
       {.pwd = "/tmp", .virtual_env = "/p/.venv", .conda_env = "base"},
       "(base) (.venv) /tmp"},
      {"git branch", {.pwd = "/tmp", .git_branch = "main"}, "/tmp git:(main)"},
      {"unknown session is local", {.pwd = "/tmp", .session_id = 99}, "/tmp"},
  };
  bootstrap();
  for (const PromptCase& c : cases) {
    prompt(c.precmd);
    EXPECT_EQ(text(), c.expected) << c.name;
  }
}

// The same path gives two texts: session 1 has a known home and shortens it to "~", while session
// 2 has none and shows the path in full.
TEST_F(InputPromptTest, RemoteSessionShowsItsLabelAndItsOwnHome) {
  add_remote_session(1, "/home/ana");
  add_remote_session(2, std::nullopt);
  bootstrap();
  prompt({.pwd = "/home/ana/x", .session_id = 1});
  EXPECT_EQ(text(), "ana@build-box:~/x");
  prompt({.pwd = "/home/ana/x", .session_id = 2});
  EXPECT_EQ(text(), "ana@build-box:/home/ana/x");
}

// Environment parts are in normal weight, the rest bold. The branch makes three parts, because its
// name differs in colour from the "git:(" and ")" around it.
TEST_F(InputPromptTest, PartsCarryTheThemeColoursAndWeights) {
  add_remote_session(1, std::nullopt);
  bootstrapped_prompt(
      {.pwd = "/srv", .git_branch = "dev", .virtual_env = "/v/.venv", .session_id = 1});
  const theme::AnsiColors& c = settings.theme.terminal_colors.normal;
  auto rgba = [](theme::Rgb rgb) { return base::ColorU{rgb.r, rgb.g, rgb.b, 255}; };
  auto locked = model.lock();
  EXPECT_EQ(builtin_prompt_parts(*locked, sources(), settings),
            (std::vector<StyledPromptPart>{{"(.venv) ", rgba(c.yellow), false},
                                           {"ana@build-box:", rgba(c.green), true},
                                           {"/srv", rgba(c.magenta), true},
                                           {" git:(", rgba(c.green), true},
                                           {"dev", rgba(c.yellow), true},
                                           {")", rgba(c.green), true}}));
}

TEST_F(InputPromptTest, WaitingForPrecmdKeepsThePreviousPromptUntilTheUserTypes) {
  bootstrapped_prompt({.pwd = "/tmp"});
  // The new block has no Precmd yet, so the text still comes from the "/tmp" block. Typing changes
  // the form to Loading but not the text.
  finish_command();
  EXPECT_EQ(text(), "/tmp");
  EXPECT_EQ(form(false), PromptForm::BuiltIn);
  EXPECT_EQ(form(true), PromptForm::Loading);
  // The plain text never says it is loading.
  EXPECT_EQ(text(), "/tmp");

  prompt({.pwd = "/var"});
  // With its Precmd received the newest block is shown again, and typed text no longer matters.
  EXPECT_EQ(form(true), PromptForm::BuiltIn);
  EXPECT_EQ(text(), "/var");
}

TEST_F(InputPromptTest, LockingOperationsReleaseTheModel) {
  bootstrapped_prompt({.pwd = "/tmp"});
  text();
  // The lock taken by try_lock is a temporary and is gone after this statement, so the next call
  // can lock the model again.
  EXPECT_TRUE(model.try_lock().has_value());
  create_prompt_elements(model, sources(), settings);
  EXPECT_TRUE(model.try_lock().has_value());
}

// The model is not bootstrapped and its block has had no Precmd, so there is no prompt block. The
// colours are filled in before that is found out, hence the opaque alpha.
TEST_F(InputPromptTest, PromptElementsWithoutAPromptBlockHoldOnlyTheDirectory) {
  const SessionNavigationPromptElements elements =
      create_prompt_elements(model, sources(), settings);
  EXPECT_EQ(elements.working_directory, "Starting zsh...");
  EXPECT_EQ(elements.git_branch, std::nullopt);
  EXPECT_EQ(elements.virtual_env, std::nullopt);
  EXPECT_EQ(elements.working_directory_color.a, 255);
}

TEST(InputPromptPs1Test, HonouredPs1ShowsTheGridButTheTextStaysBuiltIn) {
  // Honouring the shell's prompt is chosen when the fixture is built, so this test makes its own
  // instead of using InputPromptTest.
  PromptFixture f(/*honor_ps1=*/true);
  const settings::Settings settings = testing::test_settings();
  // "$ " as the shell sends it, in hex.
  f.bootstrapped_prompt({.pwd = "/tmp", .ps1 = "2420", .git_branch = "main"});
  {
    // The scope ends before prompt_text, which locks the model itself.
    auto locked = f.model.lock();
    EXPECT_EQ(prompt_form(locked->block_list(), false), PromptForm::Ps1Grid);
    const vuvodo::ElementBox element = render_prompt(*locked, f.sources(), settings, {}, false);
    // The element's type tells the grid apart from the Text that the other two forms produce.
    EXPECT_NE(dynamic_cast<BlockGridElement*>(element.get()), nullptr);
  }
  EXPECT_EQ(prompt_text(f.model, f.sources(), settings), "/tmp git:(main)");
  const SessionNavigationPromptElements elements =
      create_prompt_elements(f.model, f.sources(), settings);
  // The shell's prompt comes beside the built-in fields, not in place of them.
  EXPECT_EQ(elements.ps1, "2420");
  EXPECT_EQ(elements.git_branch, "main");
  EXPECT_EQ(elements.working_directory, "/tmp");
}

}  // namespace
}  // namespace vorn::terminal
