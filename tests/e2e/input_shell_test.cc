// The command input over real shells on real PTYs: what it writes, and that the shells run it
// as typed, one block per command.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "app/terminal/input/input_test_support.h"
#include "app/terminal/view/block_copying.h"
#include "base/test_temp_dir.h"
#include "base/utf8.h"
#include "tests/e2e/terminal_view_driver.h"
#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

namespace event = terminal::event;
using terminal::input::Input;
using Strings = std::vector<std::string>;

struct ShellCase {
  std::string name;
  std::string path;
  std::string rc_file;
  std::string rc_text;
  std::string terminator;
};

std::ostream& operator<<(std::ostream& out, const ShellCase& shell) { return out << shell.name; }

const ShellCase kShells[] = {
    {"zsh", "/bin/zsh", ".zshrc", "PROMPT='vorn-prompt> '\n", "\n"},
    {"bash", "/bin/bash", ".bashrc", "PS1='vorn-prompt> '\n", "\n"},
    {"fish", "/usr/bin/fish", ".config/fish/config.fish",
     "function fish_prompt; printf 'vorn-prompt> '; end\n", " \x7f\n"},
};

std::string trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
    text.pop_back();
  }
  return text;
}

struct ShellWidgetTest : ::testing::TestWithParam<ShellCase>, widget_testing::WidgetHarness {};

class InputShellTest : public terminal::input::testing::InputFixture<ShellWidgetTest> {
 protected:
  // Starts the shell with `extra_files` in its home; a pending command may be set before the
  // shell is bootstrapped.
  void start(std::vector<std::pair<std::string, std::string>> extra_files = {},
             std::optional<std::string> pending = std::nullopt) {
    home_.write(GetParam().rc_file, GetParam().rc_text);
    for (const auto& [name, text] : extra_files) home_.write(name, text);
    unsetenv("INPUTRC");
    auto started = start_shell_session(session_, home_.path(), GetParam().path, {24, 80, 800, 480});
    ASSERT_TRUE(started.has_value()) << started.error().to_string();
    driver_.watch_pty(started->master_fd);
    model = session_.model;
    open_input();
    if (pending) {
      update([&](Input& view, Input::Cx& cx) { view.set_pending_command(*pending, cx); });
    }
    ASSERT_TRUE(driver_.wait_init_shell()) << output();
    auto bootstrapped = driver_.wait_bootstrapped();
    ASSERT_TRUE(bootstrapped) << output();
    register_session(*bootstrapped);
    ASSERT_TRUE(wait_first_prompt(session_)) << output();
  }

  // What the terminal view does with Bootstrapped: the session becomes known to the sessions,
  // the history (its file read at once here) and the input.
  void register_session(const event::Bootstrapped& bootstrapped) {
    app.update([&](vuvodo::MutableAppContext& store) {
      store.update_model(*sessions, [&](terminal::Sessions& all, auto&) {
        all.insert_or_assign(bootstrapped.session_id, *bootstrapped.session);
      });
      store.update_model(*history, [&](terminal::History& all, auto&) {
        if (auto read = all.init_session(bootstrapped.session_id, *bootstrapped.session)) {
          all.shell_history_loaded(read->shell_host, read->read());
        }
      });
      input->update(store, [&](Input& view, Input::Cx&) {
        view.active_session = terminal::input::ActiveSession{bootstrapped.session_id, std::nullopt};
      });
    });
    platform->run_until_idle();
  }

  // Hands what the input sent to the session's I/O thread once the line editor reads, keeping
  // a copy.
  Strings forward() {
    Strings bytes = sent();
    if (!bytes.empty()) {
      EXPECT_TRUE(driver_.wait_line_editor());
    }
    for (const std::string& write : bytes) session_.send(terminal::message::Input{write});
    return bytes;
  }

  std::optional<event::UserBlockCompleted> wait_user_block() {
    while (auto completed = session_.wait_for<event::BlockCompleted>()) {
      if (auto* user = std::get_if<event::block_type::User>(&completed->block_type)) {
        return *user;
      }
    }
    return std::nullopt;
  }

  // Enter, the bytes on their way, the block it ran, then the editor cleared as the terminal
  // view does.
  std::optional<event::UserBlockCompleted> enter_and_wait() {
    press("enter");
    written = forward();
    auto block = wait_user_block();
    edit([](editor::EditorView& view, editor::EditorView::Cx& cx) {
      view.set_buffer_text("", cx);
    });
    return block;
  }

  Strings marked(std::string command) {
    return {"\x10", "\x1b[200~", std::move(command), "\x1b[201~", GetParam().terminator};
  }

  std::string output() {
    std::string text;
    auto locked = session_.model->lock();
    for (const auto& block : locked->block_list().blocks()) {
      text += "[" + block->command_grid.contents_to_string(false, std::nullopt) + "|" +
              block->output_grid.contents_to_string(false, std::nullopt) + "]\n";
    }
    return text;
  }

  base::TempDir home_;
  TestSession session_{terminal::SizeInfo{10, 20, 24, 80}};
  TerminalViewDriver driver_{session_};
  Strings written;
};

TEST_P(InputShellTest, QuotedCommandRunsAsTyped) {
  start();
  type("echo \"a b\"");
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(written, marked("echo \"a b\""));
  EXPECT_EQ(trimmed(block->output_tail), "a b");
  EXPECT_EQ(history_commands().back(), "echo \"a b\"");
}

TEST_P(InputShellTest, BackslashContinuedCommandRunsAsOne) {
  start();
  type("echo one \\");
  press("enter");
  EXPECT_TRUE(sent().empty());
  type("two");
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(written, marked("echo one \\\ntwo"));
  EXPECT_EQ(trimmed(block->output_tail), "one two");
}

TEST_P(InputShellTest, PastedEndMarkerCannotEndThePaste) {
  start();
  update([](Input& view, Input::Cx& cx) { view.system_insert("echo 'x\x1b[201~y'", cx); });
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(written, marked("echo 'x[201~y'"));
  EXPECT_EQ(trimmed(block->output_tail), "x[201~y");
  // The history keeps the command as it was pasted.
  EXPECT_EQ(history_commands().back(), "echo 'x\x1b[201~y'");
}

TEST_P(InputShellTest, TabCompletesPathsOfTheSessionsFolderAndTheLineRuns) {
  start({{"my file", "x\n"}, {"src/main.rs", ""}});
  update([&](Input& view, Input::Cx&) { view.active_session->working_directory = home_.path(); });
  const auto tab_until = [&](const std::string& expected) {
    press("tab");
    return base::wait_until([&] {
      platform->run_until_idle();
      return text() == expected;
    });
  };

  type("ls s");
  ASSERT_TRUE(tab_until("ls src/")) << text();
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(trimmed(block->output_tail), "main.rs");

  type("cat m");
  ASSERT_TRUE(tab_until("cat my\\ file ")) << text();
  block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(trimmed(block->output_tail), "x");

  // The command run before shows as ghost text while its start is typed; right accepts it.
  type("ls s");
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return read([](const Input& view, const vuvodo::AppContext& cx) {
      const auto& state = cx.view(view.editor).autosuggestion_state();
      return state && state->ghost_text == "rc/";
    });
  }));
  press("right");
  EXPECT_EQ(text(), "ls src/");
}

// A name that is not UTF-8 (Latin-1 "café") goes in as the shell's own escapes of its bytes, and
// the program opens the file of that name.
TEST_P(InputShellTest, TabCompletesANameThatIsNotUtf8AsItsOwnBytes) {
  start({{"caf\xe9.txt", "latin-1 name\n"}});
  update([&](Input& view, Input::Cx&) { view.active_session->working_directory = home_.path(); });
  type("cat caf");
  press("tab");
  ASSERT_TRUE(base::wait_until([&] {
    platform->run_until_idle();
    return text().ends_with(".txt ");
  })) << text();
  EXPECT_TRUE(base::is_valid_utf8(text())) << text();
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(trimmed(block->output_tail), "latin-1 name") << text();
}

TEST_P(InputShellTest, PendingCommandSetBeforeBootstrapRunsOnce) {
  start({}, "echo pending-ran");
  // The terminal view asks after every completed block once the shell is bootstrapped.
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  written = forward();
  auto block = wait_user_block();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(trimmed(block->output_tail), "pending-ran");
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_TRUE(forward().empty());
}

// The command of the block that ran last, as Copy Command copies it.
std::string copied_command(TestSession& session) {
  auto locked = session.model->lock();
  const auto& blocks = locked->block_list().blocks();
  const terminal::BlockIndex ran(blocks.size() - 2);
  return terminal::copied_blocks_text(locked->block_list(),
                                      terminal::SelectedBlocks({{ran, ran}}),
                                      terminal::CopyKind::Commands);
}

// bash runs each line of a multi-line command on its own and names the first alone; the block
// shows, copies and stores every line in every shell.
TEST_P(InputShellTest, AMultiLineCommandIsTheBlocksCommandWhole) {
  start();
  const struct {
    std::string command;
    std::string output;
  } cases[] = {
      {"echo one\necho two", "one\ntwo"},
      {"echo one\necho two\necho three", "one\ntwo\nthree"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    edit([&](editor::EditorView& view, editor::EditorView::Cx& cx) {
      view.set_buffer_text(c.command, cx);
    });
    auto block = enter_and_wait();
    ASSERT_TRUE(block) << output();
    EXPECT_EQ(trimmed(block->output_tail), c.output);
    EXPECT_EQ(block->command, c.command);
    std::string stored = c.command;
    for (size_t at = 0; (at = stored.find('\n', at)) != std::string::npos; at += 2) {
      stored.insert(at, "\r");
    }
    ASSERT_TRUE(block->serialized_block);
    // fish keeps its highlighting.
    EXPECT_EQ(without_sgr(block->serialized_block->stylized_command),
              stored + "\r\n");
    EXPECT_EQ(copied_command(session_), c.command);
  }
}

INSTANTIATE_TEST_SUITE_P(Shells, InputShellTest, ::testing::ValuesIn(kShells),
                         [](const auto& info) { return info.param.name; });

// fish's line editor takes minutes over a line of a few hundred kilobytes: bash and zsh only.
class InputLongLineTest : public InputShellTest {};

// A line of a few MiB: its hook message would be past the terminal's bound on one, and its echo
// more than the command grid keeps. The block holds the whole command, and its output apart.
TEST_P(InputLongLineTest, AOneLineCommandOfThreeMebibytesIsTheBlocksCommandWhole) {
  start();
  const std::string command = ": " + std::string(std::size_t{3} << 20, 'a') + "; echo long-ran";
  edit([&](editor::EditorView& view, editor::EditorView::Cx& cx) {
    view.set_buffer_text(command, cx);
  });
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output().substr(0, 2000);
  EXPECT_EQ(trimmed(block->output_tail), "long-ran");
  EXPECT_TRUE(block->command == command) << block->command.size() << " bytes";
  ASSERT_TRUE(block->serialized_block);
  EXPECT_TRUE(block->serialized_block->stylized_command == command + "\r\n");
  // The shell is at its prompt again, and the next command is a block of its own.
  type("echo after");
  block = enter_and_wait();
  ASSERT_TRUE(block) << output().substr(0, 2000);
  EXPECT_EQ(block->command, "echo after");
  EXPECT_EQ(trimmed(block->output_tail), "after");
}

INSTANTIATE_TEST_SUITE_P(LongLines, InputLongLineTest, ::testing::Values(kShells[0], kShells[1]),
                         [](const auto& info) { return info.param.name; });

class InputBashTest : public InputShellTest {};

TEST_P(InputBashTest, MarkersWorkWithBracketedPasteOffInInputrc) {
  start({{".inputrc", "set enable-bracketed-paste off\n"}});
  type("echo \"a b\"");
  auto block = enter_and_wait();
  ASSERT_TRUE(block) << output();
  EXPECT_EQ(written, marked("echo \"a b\""));
  EXPECT_EQ(trimmed(block->output_tail), "a b");
}

TEST_P(InputBashTest, SpacePrefixedCommandRunsButStaysOutOfHistoryUnderIgnorespace) {
  start({{GetParam().rc_file, GetParam().rc_text + "HISTCONTROL=ignorespace\n"}});
  type(" echo hidden");
  auto hidden = enter_and_wait();
  ASSERT_TRUE(hidden) << output();
  EXPECT_EQ(written, marked(" echo hidden"));
  EXPECT_EQ(trimmed(hidden->output_tail), "hidden");
  type("echo shown");
  ASSERT_TRUE(enter_and_wait()) << output();
  EXPECT_EQ(history_commands(), Strings{"echo shown"});
}

INSTANTIATE_TEST_SUITE_P(Bash, InputBashTest, ::testing::Values(kShells[1]),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorn::e2e
