#include "app/terminal/tty/shell_process.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <string_view>
#include <utility>

#include "app/config/channel_state.h"
#include "app/terminal/tty/hook_nonce.h"
#include "base/logging.h"

extern char** environ;

namespace vorn::terminal::tty {
namespace {

using Variables = std::vector<std::pair<std::string, std::string>>;

// The launcher's start-up notice is for our own window; a shell that kept it would hand it to
// the next program it starts.
constexpr std::string_view kLauncherOnlyVariables[] = {"DESKTOP_STARTUP_ID",
                                                       "XDG_ACTIVATION_TOKEN"};

// The application's environment with `overrides` replacing or adding variables. It is built for
// the child alone: the application's own environment is never changed while threads run.
std::vector<std::string> child_environment(const Variables& overrides) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    std::string_view text(*entry);
    std::string_view name = text.substr(0, text.find('='));
    bool overridden =
        std::find(std::begin(kLauncherOnlyVariables), std::end(kLauncherOnlyVariables), name) !=
        std::end(kLauncherOnlyVariables);
    for (const auto& [key, value] : overrides) {
      overridden = overridden || key == name;
    }
    if (!overridden) {
      entries.emplace_back(text);
    }
  }
  for (const auto& [key, value] : overrides) {
    entries.push_back(key + "=" + value);
  }
  return entries;
}

}  // namespace

base::Result<StartedShell> start_shell(const ShellLaunch& launch, const UserAccount& account) {
  auto log = base::logger("vorn::terminal::tty::unix");
  std::string nonce = generate_hook_nonce();
  auto nonce_pipe = HookNoncePipe::create(nonce);
  if (!nonce_pipe) {
    return tl::unexpected(nonce_pipe.error().context("Failed to hand the shell its hook nonce"));
  }
  Variables overrides = {
      {"TERM", "xterm-256color"},
      {"COLORTERM", "truecolor"},
      {"TERM_PROGRAM", "VornTerminal"},
      {"TERM_PROGRAM_VERSION", std::string(channel::ChannelState::release_tag())},
      {"LOGNAME", account.name},
      {"USER", account.name},
      {"HOME", account.home},
      {"SHELL", launch.shell_path},
      {"VORN_IS_LOCAL_SHELL_SESSION", "1"},
      {std::string(kHookNonceFileVariable), nonce_pipe->path()},
  };
  if (launch.window_id) {
    overrides.emplace_back("WINDOWID", std::to_string(*launch.window_id));
  }
  if (launch.ssh_wrapper) {
    overrides.emplace_back("VORN_USE_SSH_WRAPPER", "1");
  }
  if (launch.debug_mode) {
    overrides.emplace_back("VORN_DEBUG_MODE", "1");
  }
  ChildCommand command{launch.program, launch.args, child_environment(overrides),
                       launch.working_directory};

  log->info("Starting shell {}", launch.shell_path);
  auto pty = Pty::spawn(command, launch.size);
  if (!pty) {
    return tl::unexpected(pty.error());
  }
  log->info("Successfully spawned child {} process with pid {}", launch.shell_path,
            pty->child_pid());
  if (!launch.initial_input.empty()) {
    // The bytes wait in the PTY until the shell reads its first line.
    if (!pty->write_all(launch.initial_input, std::chrono::seconds(1))) {
      return base::make_error("Failed to write initial input to pty");
    }
  }
  return StartedShell{std::move(*pty), std::move(nonce), std::move(*nonce_pipe)};
}

}  // namespace vorn::terminal::tty
