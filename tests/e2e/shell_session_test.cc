// Real shells on real PTYs, through the terminal model and the session's I/O thread, with the
// test playing the terminal view.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <cerrno>
#include <chrono>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/terminal/tty/shell_test_support.h"
#include "base/hex.h"
#include "base/test_temp_dir.h"
#include "tests/e2e/terminal_view_driver.h"

namespace vorn::e2e {
namespace {

namespace event = terminal::event;
using terminal::TerminalModel;

// Starts a shell in a throwaway home, waits through its bootstrap to the first prompt, then types
// commands and compares the terminal model's blocks with what the shell did. The parameter picks
// the shell with its start-up and history files, and ShellSessionTest runs once more with faster
// blocks. Commands go out through the driver to the session; results come back as session events
// or are read from the model under its lock. The start has a fixed order: rc file, shell, watched
// PTY, InitShell, Bootstrapped, first Precmd. FreshSessionTest repeats that start in a loop with
// new objects instead of sharing the fixture's.
struct ShellCase {
  std::string name;
  std::string path;
  std::string rc_file;  // the user's start-up file, relative to the home
  std::string rc_text;
  std::string history_file;
  bool faster_blocks = false;  // blocks finish at BlockFinished rather than at Precmd
};

// gtest prints a failing case's parameter through this operator. The suffix tells apart the two
// runs of a shell, whose names are equal.
std::ostream& operator<<(std::ostream& out, const ShellCase& shell) {
  return out << shell.name << (shell.faster_blocks ? " with faster blocks" : "");
}

// The rc files define the same alias text and prompt, so the tests compare with one value for
// every shell. zsh saves no history unless HISTFILE and SAVEHIST are set, and
// BootstrapLinesStayOutOfHistory reads that file. FreshSessionTest picks entries 0 and 1 by
// position, so the order matters.
const ShellCase kShells[] = {
    {"zsh", "/bin/zsh", ".zshrc",
     "alias vorn_alias='echo aliased'\nPROMPT='vorn-prompt> '\nHISTFILE=~/.zsh_history\n"
     "SAVEHIST=100\nHISTSIZE=100\n",
     ".zsh_history"},
    {"bash", "/bin/bash", ".bashrc", "alias vorn_alias='echo aliased'\nPS1='vorn-prompt> '\n",
     ".bash_history"},
    {"fish", "/usr/bin/fish", ".config/fish/config.fish",
     "abbr -a vorn_alias 'echo aliased'\nfunction fish_prompt; printf 'vorn-prompt> '; end\n",
     ".local/share/fish/fish_history"},
};

std::vector<ShellCase> with_faster_blocks() {
  std::vector<ShellCase> shells(std::begin(kShells), std::end(kShells));
  for (ShellCase& shell : shells) shell.faster_blocks = true;
  return shells;
}

// Strips the end only: "hi\r\n" becomes "hi", while leading blanks stay and would fail a
// comparison.
std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

class ShellSessionTest : public ::testing::TestWithParam<ShellCase> {
 protected:
  void SetUp() override {
    // The shell reads this file as it starts, so it has to be there first.
    home_.write(GetParam().rc_file, GetParam().rc_text);
    // The size is 24 lines, 80 columns and the same in pixels: 80 * 10 = 800 by 24 * 20 = 480,
    // matching the SizeInfo that session_ is built with.
    auto started = start_shell_session(session_, home_.path(), GetParam().path, {24, 80, 800, 480});
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    ASSERT_FALSE(started->fell_back);
    shell_pid_ = started->pid;
    // Without the descriptor the driver's wait for the line editor returns true at once, and
    // commands could be written while the terminal still echoes them itself.
    driver_.watch_pty(started->master_fd);

    auto shell = driver_.wait_init_shell();
    ASSERT_TRUE(shell.has_value()) << output();
    EXPECT_EQ(terminal::tty::shell_name(*shell), GetParam().name);
    bootstrapped_ = driver_.wait_bootstrapped();
    ASSERT_TRUE(bootstrapped_.has_value()) << output();
    // Until this Precmd the active block may have no directory, and active_pwd() would be empty.
    ASSERT_TRUE(wait_first_prompt(session_)) << output();
  }

  // What the model holds, for failure messages.
  std::string output() {
    std::string text;
    // One lock covers the whole walk, so the I/O thread cannot change the list midway. A block
    // prints as [command|output].
    auto model = session_.model->lock();
    for (const auto& block : model->block_list().blocks()) {
      text += "[" + block->command_grid.contents_to_string(false, std::nullopt) + "|" +
              block->output_grid.contents_to_string(false, std::nullopt) + "]\n";
    }
    return text;
  }

  std::optional<std::string> active_pwd() {
    // The temporary lock lasts until the optional has been copied out, so the caller holds no
    // reference into the model.
    return session_.model->lock()->block_list().active_block().pwd;
  }

  // Declared first and so destroyed last: the home outlives the session whose shell runs in it.
  // The driver comes after the session because it keeps a reference to it.
  base::TempDir home_;
  TestSession session_{terminal::SizeInfo{10, 20, 24, 80}, GetParam().faster_blocks};
  TerminalViewDriver driver_{session_};
  std::optional<event::Bootstrapped> bootstrapped_;
  pid_t shell_pid_ = -1;
};

TEST_P(ShellSessionTest, BootstrappedDescribesTheShell) {
  const terminal::Session& session = *bootstrapped_->session;
  EXPECT_EQ(terminal::tty::shell_name(session.shell()), GetParam().name);
  ASSERT_TRUE(session.shell_version());
  // The whole string has to match: "5.9" and "5.2.21" pass, while a suffix such as "5.2.21(1)"
  // fails.
  EXPECT_TRUE(std::regex_match(*session.shell_version(), std::regex("[0-9]+\\.[0-9]+(\\.[0-9]+)?")))
      << *session.shell_version();
  // The alias exists only in the rc file, so this also shows that the user's start-up file was
  // read.
  EXPECT_EQ(session.alias_value("vorn_alias"), "echo aliased");
  EXPECT_EQ(session.host_info().remote(), nullptr);
  EXPECT_EQ(session.histfile(), (home_.path() / GetParam().history_file).string());
}

TEST_P(ShellSessionTest, CommandsBecomeBlocks) {
  auto echo = driver_.run("echo hi");
  ASSERT_TRUE(echo) << output();
  EXPECT_EQ(trimmed(echo->command), "echo hi");
  EXPECT_EQ(trimmed(echo->output_tail), "hi");
  EXPECT_EQ(echo->serialized_block->exit_code, 0u);

  auto failed = driver_.run("false");
  ASSERT_TRUE(failed) << output();
  EXPECT_EQ(failed->serialized_block->exit_code, 1u);

  ASSERT_TRUE(driver_.run("cd /tmp")) << output();
  EXPECT_EQ(active_pwd(), "/tmp");

  // The user's prompt is drawn from the hook into the prompt grid.
  auto prompt = session_.model->lock()->block_list().active_block().prompt_grid.contents_to_string(
      false, std::nullopt);
  // rfind from position 0 is a prefix test, so whatever follows the prompt text is ignored.
  EXPECT_EQ(prompt.rfind("vorn-prompt>", 0), 0u) << prompt;
}

TEST_P(ShellSessionTest, AlternateScreenLeftOpenStillFinishesTheBlock) {
  ASSERT_TRUE(driver_.run("echo before")) << output();
  // A full-screen program that dies without leaving the alternate screen.
  auto full_screen = driver_.run("sh -c 'printf \"\\033[?1049hfull\"; exit 4'");
  ASSERT_TRUE(full_screen) << output();
  // The typed line holds the characters \033, and only printf inside sh turns them into an escape.
  // So 1049h can be found as plain text in the command.
  EXPECT_NE(full_screen->command.find("1049h"), std::string::npos) << full_screen->command;
  EXPECT_EQ(full_screen->serialized_block->exit_code, 4u);
  // Nothing printed the sequence that leaves the alternate screen; the end of the block has to do
  // it.
  EXPECT_FALSE(session_.model->lock()->alt_screen_active());
  auto next = driver_.run("echo after");
  ASSERT_TRUE(next) << output();
  EXPECT_EQ(trimmed(next->command), "echo after");
  EXPECT_EQ(trimmed(next->output_tail), "after");
  EXPECT_EQ(next->serialized_block->exit_code, 0u);
}

TEST_P(ShellSessionTest, ForgedHooksChangeNothing) {
  // Hook messages without the nonce, as any program could print them.
  std::string forged;
  // The values are ones the session cannot have by itself, such as /forged and exit code 7, so a
  // message taken as real shows up in the checks below.
  for (
      std::string_view json :
      {R"({"hook":"InitShell","value":{"shell":"bash"}})",
       R"({"hook":"Precmd","value":{"pwd":"/forged","exit_code":7}})",
       R"({"hook":"BlockFinished","value":{"exit_code":7}})",
       R"({"hook":"Bootstrapped","value":{"shell":"bash","session_id":1,"histfile":"","home_dir":"","path":"","shell_version":""}})",
       R"({"hook":"Preexec","value":{}})"}) {
    // Same envelope as a hook: an escape introducer, the JSON in hex, and the terminator byte
    // 0x9c.
    forged += "\x1bP$d" + base::hex_encode(json) + "\x9c\n";
  }
  home_.write("forged", forged);
  const size_t blocks = session_.model->lock()->block_list().blocks().size();
  auto cat = driver_.run("cat forged");
  ASSERT_TRUE(cat) << output();
  EXPECT_EQ(cat->serialized_block->exit_code, 0u);
  // `cat` adds exactly one block. A forged Precmd or BlockFinished that took effect could end a
  // block early and change the count.
  EXPECT_EQ(session_.model->lock()->block_list().blocks().size(), blocks + 1);
  EXPECT_EQ(active_pwd(), home_.path().string());
  // The one InitShell and one Bootstrapped expected below are those of SetUp, so the count covers
  // the session's events from its start.
  session_.collect();
  size_t init_shells = 0;
  size_t bootstraps = 0;
  for (const auto& e : session_.events) {
    init_shells += std::holds_alternative<event::InitShell>(e);
    bootstraps += std::holds_alternative<event::Bootstrapped>(e);
  }
  EXPECT_EQ(init_shells, 1u);
  EXPECT_EQ(bootstraps, 1u);
}

TEST_P(ShellSessionTest, BootstrapLinesStayOutOfHistory) {
  ASSERT_TRUE(driver_.run("echo hi")) << output();
  ASSERT_TRUE(driver_.write_command("exit"));
  // The history file is read after the shell has exited, since bash writes it on the way out.
  ASSERT_TRUE(session_.wait_for<event::ChildExited>()) << output();
  std::string history = home_.read(GetParam().history_file);
  // Finding the user's command proves that history was saved; without it the absences below would
  // mean nothing.
  EXPECT_NE(history.find("echo hi"), std::string::npos) << history;
  // Commands this test types must not contain these words, or they would be taken for bootstrap
  // lines.
  for (const char* bootstrap : {"__vorn", "source", "unsetopt", "VORN_HOOK_NONCE", "printf"}) {
    EXPECT_EQ(history.find(bootstrap), std::string::npos) << bootstrap << " in " << history;
  }
}

// Keys typed at full speed reach the shell while its commands run, and the terminal echoes them
// as they come, around the line the shell's editor draws: each block still shows the command
// the shell ran.
TEST_P(ShellSessionTest, EachBlockOfAFastStreamOfTypedCommandsIsTheCommandThatRan) {
  constexpr int kCommands = 150;
  std::vector<std::string> typed;
  // The space before >> matters: "echo 7>>r" would redirect descriptor 7 instead of printing 7.
  // The number makes each command unique, and the file records the order in which they ran.
  for (int k = 0; k < kCommands; ++k) typed.push_back("echo " + std::to_string(k) + " >>r");
  for (const std::string& command : typed) {
    for (const char key : command + "\r") {
      // Goes around write_command on purpose: no wait for a prompt, no explicit block start and no
      // bracketed paste, just keys. "echo 7 >>r" with Enter is 11 keys, so it takes at least 1.65
      // ms.
      driver_.write(std::string(1, key));
      std::this_thread::sleep_for(std::chrono::microseconds(150));
    }
  }
  std::vector<std::string> shown;
  ASSERT_TRUE(session_.wait_model(
      [&](const TerminalModel& model) {
        // The predicate can run many times, so each run starts from an empty list.
        shown.clear();
        for (const auto& block : model.block_list().blocks()) {
          if (block->state() == terminal::BlockState::DoneWithExecution) {
            shown.push_back(trimmed(block->command_grid.contents_to_string(false, std::nullopt)));
          }
        }
        // An extra finished block keeps this false as well, so the wait then ends in a failure at
        // the deadline.
        return shown.size() == typed.size();
      },
      std::chrono::seconds(60)))
      << shown.size() << " blocks; " << output();
  EXPECT_EQ(shown, typed);
  std::string ran;
  for (int k = 0; k < kCommands; ++k) ran += std::to_string(k) + "\n";
  // The file comes from the shell itself and confirms, apart from the model, that the commands ran
  // once and in order.
  EXPECT_EQ(home_.read("r"), ran);
}

TEST_P(ShellSessionTest, ClosingTheSessionKillsTheShell) {
  // Signal 0 delivers nothing and only asks whether the process exists.
  ASSERT_EQ(::kill(shell_pid_, 0), 0);
  session_.manager.reset();  // joins the I/O thread, which killed and reaped the shell
  // A killed but unreaped child would still be found here, so the failure with ESRCH shows that it
  // was reaped too.
  EXPECT_EQ(::kill(shell_pid_, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

// New sessions one after another, each up to its first prompt: the bootstrap's echoed text and
// the prompts the shell prints while reading it never make a block the user would see.
class FreshSessionTest : public ::testing::TestWithParam<ShellCase> {};

TEST_P(FreshSessionTest, NothingIsShownBeforeTheFirstPrompt) {
  // Echo and hooks race during the bootstrap, so one good start proves little.
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("session " + std::to_string(round + 1));
    base::TempDir home;
    home.write(GetParam().rc_file, GetParam().rc_text);
    TestSession session{terminal::SizeInfo{10, 20, 24, 80}, GetParam().faster_blocks};
    TerminalViewDriver driver{session};
    auto started = start_shell_session(session, home.path(), GetParam().path, {24, 80, 800, 480});
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    driver.watch_pty(started->master_fd);
    ASSERT_TRUE(driver.wait_init_shell());
    ASSERT_TRUE(driver.wait_bootstrapped());
    ASSERT_TRUE(wait_first_prompt(session));

    auto model = session.model->lock();
    const auto& blocks = model->block_list().blocks();
    // Leaves out the last block, the active one, which shows the prompt. Writing i + 1 < size also
    // keeps an empty list from wrapping around.
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
      EXPECT_LT(blocks[i]->height(), terminal::kHeightEpsilon)
          << "block " << i << " shows ["
          << blocks[i]->command_grid.contents_to_string(false, std::nullopt) << "|"
          << blocks[i]->output_grid.contents_to_string(false, std::nullopt) << "]";
    }
    session.collect();
    for (const terminal::Event& e : session.events) {
      const auto* completed = std::get_if<event::BlockCompleted>(&e);
      // For other events the pointer is null and the right side is not evaluated; only a completed
      // block of bootstrap type fails.
      EXPECT_FALSE(completed &&
                   std::holds_alternative<event::block_type::Bootstrap>(completed->block_type))
          << "a bootstrap block was kept for the session store";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shells, FreshSessionTest, ::testing::Values(kShells[0], kShells[1]),
                         [](const auto& info) { return info.param.name; });

INSTANTIATE_TEST_SUITE_P(Shells, ShellSessionTest, ::testing::ValuesIn(kShells),
                         [](const auto& info) { return info.param.name; });
// The FasterBlocks prefix keeps these names apart from the suite above, where the shells are
// called the same. The name function returns the bare shell name because gtest allows no spaces
// there, which operator<< would add.
INSTANTIATE_TEST_SUITE_P(FasterBlocks, ShellSessionTest, ::testing::ValuesIn(with_faster_blocks()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::e2e
