/*
 * Presses keys in an open input, or calls its methods directly, and checks what reaches the shell,
 * which events go out, what history keeps and whether a block starts. The shell and version given
 * to bootstrap decide the written form, so the expected bytes differ between tests. Reading with
 * sent() takes the bytes out, so a later call returns just what was written since. A new prompt
 * does not run waiting commands by itself here: after run_prompt_cycle a test calls
 * execute_pending_command, standing in for the terminal view.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/terminal/input/input_test_support.h"
#include "base/test_log_capture.h"

namespace vorn::terminal::input {
namespace {

using Strings = std::vector<std::string>;
using ::testing::Contains;
using ::testing::IsEmpty;

class InputExecuteTest : public testing::InputFixture<widget_testing::WidgetTest> {
 protected:
  // No bootstrap here, so a test can act on the input before a session exists.
  InputExecuteTest() { open_input(); }

  // Enter on `command`, as typed into the editor.
  Strings enter(std::string_view command) {
    type(command);
    // Drops the events that typing caused, so the log holds just those of Enter.
    log->clear();
    press("enter");
    return sent();
  }
  // Matches the whole entry, so a run logged as "event CommandExecuted(keys stay)" does not count.
  bool executed() {
    return std::find(log->begin(), log->end(), "event CommandExecuted") != log->end();
  }
};

TEST_F(InputExecuteTest, EnterWritesTheShellsFormAndRecordsTheCommand) {
  bootstrap(tty::Shell::Zsh, "5.8");
  // This zsh version gets the text between bracketed paste markers; bash 3.2.57 and zsh 5.0.8
  // below get it bare.
  EXPECT_EQ(enter("ls -l"), (Strings{"\x10", "\x1b[200~", "ls -l", "\x1b[201~", "\n"}));
  EXPECT_TRUE(executed());
  EXPECT_EQ(history_commands(), Strings{"ls -l"});
  EXPECT_TRUE(block_started());
  // The terminal view clears the editor once the block finishes.
  EXPECT_EQ(text(), "ls -l");
}

TEST_F(InputExecuteTest, EscBytesAreNotWrittenButKeptInHistory) {
  bootstrap(tty::Shell::Bash, "3.2.57");
  update([](Input& view, Input::Cx& cx) { view.try_execute_command("echo \x1b[31mred", cx); });
  // Just the ESC byte is dropped: "[31m" still reaches the shell as plain text.
  EXPECT_EQ(sent(), (Strings{"\x10", "echo [31mred", "\n"}));
  EXPECT_EQ(history_commands(), Strings{"echo \x1b[31mred"});
}

TEST_F(InputExecuteTest, EmptyCommandIsRunWithoutMarkersOrHistory) {
  bootstrap(tty::Shell::Zsh, "5.8");
  EXPECT_EQ(enter(""), (Strings{"\x10", "\n"}));
  EXPECT_TRUE(executed());
  EXPECT_THAT(history_commands(), IsEmpty());
}

TEST_F(InputExecuteTest, WhiteSpaceOnlyCommandIsWrittenAndNotRecorded) {
  bootstrap(tty::Shell::Bash, "3.2.57");
  EXPECT_EQ(enter("  \t "), (Strings{"\x10", "  \t ", "\n"}));
  EXPECT_THAT(history_commands(), IsEmpty());
}

TEST_F(InputExecuteTest, LeadingSpaceStaysOutOfHistoryOnlyWhereTheShellSkipsIt) {
  // The option is what makes the leading space count; the next test leaves it out and the command
  // is recorded.
  bootstrap(tty::Shell::Bash, "5.1.16", {"!histcontrol_ignorespace"});
  EXPECT_EQ(enter(" secret"), (Strings{"\x10", "\x1b[200~", " secret", "\x1b[201~", "\n"}));
  EXPECT_THAT(history_commands(), IsEmpty());
}

TEST_F(InputExecuteTest, LeadingSpaceIsRecordedAsTypedWhereTheShellKeepsIt) {
  bootstrap(tty::Shell::Bash, "5.1.16");
  enter("  ls");
  EXPECT_EQ(history_commands(), Strings{"  ls"});
}

// Return before the shell is ready keeps the command: the editor is free for the next one, and
// each runs at a prompt of its own, in order, a later Return waiting behind them. Keys go to the
// shell behind a command only when nothing typed since waits in the editor.
TEST_F(InputExecuteTest, CommandsEnteredBeforeTheShellIsReadyRunInOrderAtTheirOwnPrompts) {
  const auto run_pending = [&] {
    log->clear();
    update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
    return sent();
  };
  EXPECT_THAT(enter("echo one"), IsEmpty());
  EXPECT_FALSE(executed());
  EXPECT_EQ(text(), "");
  EXPECT_THAT(enter("echo two"), IsEmpty());
  // Without a bootstrapped session the call returns early and both commands stay queued.
  EXPECT_THAT(run_pending(), IsEmpty());

  bootstrap(tty::Shell::Bash, "3.2.57");
  EXPECT_EQ(run_pending(), (Strings{"\x10", "echo one", "\n"}));
  // "echo two" still waits behind this command, so keys typed now must not overtake it.
  EXPECT_EQ(*log, Strings{"event CommandExecuted(keys stay)"});
  // Typed while the first runs; Return waits for the prompt after the second.
  EXPECT_THAT(enter("echo three"), IsEmpty());
  // The block of "echo one" has started and no new prompt has come, so nothing may be written.
  EXPECT_THAT(run_pending(), IsEmpty());
  run_prompt_cycle();
  type("echo fo");
  EXPECT_EQ(run_pending(), (Strings{"\x10", "echo two", "\n"}));
  EXPECT_EQ(*log, Strings{"event CommandExecuted(keys stay)"});
  run_prompt_cycle();
  // With the editor empty and "echo three" the last in the queue, both conditions for keys to
  // follow the command hold.
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
  EXPECT_EQ(run_pending(), (Strings{"\x10", "echo three", "\n"}));
  EXPECT_EQ(*log, Strings{"event CommandExecuted"});
  run_prompt_cycle();
  EXPECT_THAT(run_pending(), IsEmpty());
  EXPECT_EQ(history_commands(), (Strings{"echo one", "echo two", "echo three"}));
}

TEST_F(InputExecuteTest, EnterWhileACommandRunsWarnsAndKeepsTheText) {
  bootstrap(tty::Shell::Zsh, "5.8");
  {
    // Starts a block without going through the input; the scope gives the lock back before Enter
    // needs it.
    auto locked = model->lock();
    locked->block_list_mut().start_active_block();
    locked->block_list_mut().preexec();
  }
  output("working\r\n");
  // A running block counts as long-running once its delay has passed.
  listener.scheduler->advance(std::chrono::seconds(1));
  base::LogCapture log_capture("vorn::terminal::input");
  EXPECT_THAT(enter("ls"), IsEmpty());
  EXPECT_THAT(log_capture.lines(),
              Contains("warning: Active and long running input should not be handled in input "
                       "view logic"));
  // The busy check returns before anything is written or cleared.
  EXPECT_EQ(text(), "ls");
}

TEST_F(InputExecuteTest, EnterBeforeTheFirstPrecmdIsRecordedAndRunsAtThePrompt) {
  // The shell is bootstrapped but has no prompt yet, so Enter records the usage event and queues
  // the command.
  bootstrap(tty::Shell::Zsh, "5.8", {}, {}, /*first_prompt=*/false);
  EXPECT_THAT(enter("ls"), IsEmpty());
  EXPECT_TRUE(usage_event_recorded("Tried to Execute Before Precmd"));
  run_prompt_cycle();
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_EQ(sent(), (Strings{"\x10", "\x1b[200~", "ls", "\x1b[201~", "\n"}));
}

TEST_F(InputExecuteTest, ClosedSessionIsNotRecordedAsRun) {
  bootstrap(tty::Shell::Zsh, "5.8");
  // The first write now fails, and execute_command returns before it starts the block, records
  // history or emits CommandExecuted.
  channel->close();
  type("ls");
  log->clear();
  press("enter");
  EXPECT_EQ(*log, Strings{"event EventLoopClosed"});
  EXPECT_THAT(history_commands(), IsEmpty());
  EXPECT_FALSE(block_started());
  EXPECT_EQ(text(), "ls");
}

TEST_F(InputExecuteTest, CtrlDSendsEndOfFileAndStartsTheBlock) {
  // With no session yet, the key writes nothing.
  press("ctrl-d");
  EXPECT_THAT(sent(), IsEmpty());
  bootstrap(tty::Shell::Bash, "5.1.16");
  press("ctrl-d");
  EXPECT_EQ(sent(), Strings{"\x04"});
  EXPECT_TRUE(block_started());
}

TEST_F(InputExecuteTest, CtrlLAsksToClearTheScreen) {
  press("ctrl-l");
  // The request shows up as a marker among the sent items, and needs no bootstrapped session.
  EXPECT_EQ(sent(), Strings{"<clear>"});
}

TEST_F(InputExecuteTest, SystemInsertIsNotTyping) {
  update([](Input& view, Input::Cx& cx) { view.system_insert("ls", cx); });
  EXPECT_EQ(text(), "ls");
  EXPECT_FALSE(read([](const Input& view, const vuvodo::AppContext&) { return view.has_typed; }));
  update([](Input& view, Input::Cx& cx) { view.user_replace_editor_text("pwd", cx); });
  // The replacement selects everything first, so the result is "pwd" and not "lspwd".
  EXPECT_EQ(text(), "pwd");
  EXPECT_TRUE(read([](const Input& view, const vuvodo::AppContext&) { return view.has_typed; }));
}

TEST_F(InputExecuteTest, PendingCommandWaitsForTheSessionAndRunsOnce) {
  update([](Input& view, Input::Cx& cx) { view.set_pending_command("echo hi", cx); });
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_THAT(sent(), IsEmpty());

  bootstrap(tty::Shell::Zsh, "5.0.8");
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_EQ(sent(), (Strings{"\x10", "echo hi", "\n"}));
  // The first run reset has_pending_command, so this call finds nothing to do.
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(InputExecuteTest, SecondPendingCommandRunsAtTheNextPrompt) {
  update([](Input& view, Input::Cx& cx) {
    view.set_pending_command("cd /tmp", cx);
    // The editor already holds "cd /tmp" as the pending command, so "ls" goes to the queue and the
    // text stays.
    view.set_pending_command("ls", cx);
  });
  EXPECT_EQ(text(), "cd /tmp");
  bootstrap(tty::Shell::Zsh, "5.0.8");
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_EQ(sent(), (Strings{"\x10", "cd /tmp", "\n"}));

  // The block finishes; the terminal view clears the editor and asks again.
  run_prompt_cycle();
  // "ls" comes from the queue, not the editor; leftover text would just keep keys from following
  // it.
  edit([](editor::EditorView& view, editor::EditorView::Cx& cx) { view.set_buffer_text("", cx); });
  update([](Input& view, Input::Cx& cx) { view.execute_pending_command(cx); });
  EXPECT_EQ(sent(), (Strings{"\x10", "ls", "\n"}));
  EXPECT_EQ(history_commands(), (Strings{"cd /tmp", "ls"}));
}

}  // namespace
}  // namespace vorn::terminal::input
