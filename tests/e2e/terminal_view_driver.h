#pragma once

// Plays the terminal view's part for a real shell session: writes commands as the input does,
// and waits on the session's events with deadlines.

#include <termios.h>

#include <chrono>
#include <filesystem>
#include <thread>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/input/command_bytes.h"
#include "app/terminal/model/session/session.h"
#include "app/terminal/tty/shell_starter.h"
#include "app/terminal/tty/shell_test_support.h"
#include "app/terminal/view/bootstrap_script.h"

namespace vorn::e2e {

using terminal::testing::TestSession;

// The account the shell runs for: a throwaway home, never the real user's.
class TestAccounts final : public terminal::tty::UserAccountProvider {
 public:
  TestAccounts(std::string home, std::string shell)
      : account_{"vorn-test", std::move(home), std::move(shell)} {}
  base::Result<terminal::tty::UserAccount> current_user() const override { return account_; }

 private:
  terminal::tty::UserAccount account_;
};

// The shell that `start_shell_session` started.
struct StartedTestShell {
  pid_t pid = -1;
  bool fell_back = false;
  // The PTY's master, open while the session runs.
  int master_fd = -1;
};

// Starts the shell at `shell_path` for a throwaway account in `home`, whose rc file the caller
// has written, with nothing of the real user's environment; `session` reads its PTY and hands
// the shell its script as the program's sessions do (fish's file in `bootstrap_directory`,
// else in `home`).
inline base::Result<StartedTestShell> start_shell_session(
    TestSession& session, const std::filesystem::path& home, const std::string& shell_path,
    terminal::tty::PtySize size,
    const std::optional<std::filesystem::path>& bootstrap_directory = std::nullopt) {
  terminal::tty::testing::isolate_shell_environment(home);
  terminal::tty::SessionShellOptions options;
  options.size = size;
  options.working_directory = home.string();
  auto started =
      terminal::tty::start_session_shell(options, TestAccounts(home.string(), shell_path));
  if (!started) return tl::make_unexpected(started.error());
  StartedTestShell shell{started->started.pty.child_pid(), started->fell_back,
                         started->started.pty.master_fd()};
  terminal::EventLoopOptions loop_options;
  loop_options.hook_nonce = started->started.hook_nonce;
  loop_options.nonce_pipe = std::move(started->started.nonce_pipe);
  loop_options.bootstrap = terminal::prepare_bootstrap(bootstrap_directory.value_or(home));
  session.start(std::move(started->started.pty), std::move(loop_options));
  return shell;
}

// The first prompt's Precmd has arrived (with faster blocks the stage changes already at its
// BlockFinished, before the shell reads input) and the active block knows its directory.
inline bool wait_first_prompt(TestSession& session) {
  return session.wait_model([](const terminal::TerminalModel& model) {
    return model.block_list().bootstrap_stage() == terminal::BootstrapStage::PostBootstrapPrecmd &&
           model.block_list().active_block().pwd.has_value();
  });
}

class TerminalViewDriver {
 public:
  explicit TerminalViewDriver(TestSession& session) : session_(session) {}

  // Waits for the shell's InitShell, which the session answers with its script.
  std::optional<terminal::tty::Shell> wait_init_shell() {
    auto init = session_.wait_for<terminal::event::InitShell>();
    if (!init) return std::nullopt;
    return init->shell;
  }

  // Remembers the session for writing commands.
  std::optional<terminal::event::Bootstrapped> wait_bootstrapped() {
    auto bootstrapped = session_.wait_for<terminal::event::Bootstrapped>();
    if (bootstrapped) shell_session_ = bootstrapped->session;
    return bootstrapped;
  }

  // The PTY whose line discipline `write_command` waits on.
  void watch_pty(int master_fd) { master_fd_ = master_fd; }

  // Waits until the shell's line editor has the watched PTY: its Precmd comes before readline,
  // zle or fish take the terminal out of cooked mode, and bytes written in between are echoed
  // by the line discipline (ctrl-P as "^P") into the command's grid. True without a PTY.
  bool wait_line_editor() const {
    if (master_fd_ < 0) return true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    termios attributes{};
    while (tcgetattr(master_fd_, &attributes) == 0 && (attributes.c_lflag & ICANON) != 0) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  // Writes `command` as the input does: once the prompt's Precmd has arrived and the line
  // editor reads, the block starts, then ctrl-P, the command (in bracketed paste where the
  // shell takes it) and the shell's terminator.
  bool write_command(const std::string& command) {
    if (!session_.wait_model([](const terminal::TerminalModel& model) {
          return model.block_list().active_block().precmd_received();
        })) {
      return false;
    }
    if (!wait_line_editor()) return false;
    session_.model->lock()->block_list_mut().start_active_block();
    for (std::string& bytes : terminal::input::command_writes(
             command, shell_session_->shell(), shell_session_->shell_version())) {
      write(std::move(bytes));
    }
    return true;
  }

  // Runs a command and waits for its block.
  std::optional<terminal::event::UserBlockCompleted> run(const std::string& command) {
    if (!write_command(command)) return std::nullopt;
    while (auto completed = session_.wait_for<terminal::event::BlockCompleted>()) {
      if (auto* user = std::get_if<terminal::event::UserBlockCompleted>(&completed->block_type)) {
        return *user;
      }
    }
    return std::nullopt;
  }

  void write(std::string bytes) { session_.send(terminal::message::Input{std::move(bytes)}); }

 private:
  TestSession& session_;
  std::shared_ptr<terminal::Session> shell_session_;
  int master_fd_ = -1;
};

}  // namespace vorn::e2e
