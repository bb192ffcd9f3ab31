#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/model/session/shell.h"
#include "app/terminal/tty/shell_process.h"
#include "app/terminal/tty/user_account.h"
#include "base/error.h"

namespace vorn::terminal::tty {

// The InitShell hook a shell prints first: {"hook": "InitShell", "value": {"shell": "bash"}}.
std::string init_shell_hook_text(Shell shell);

// A printf command printing that hook framed as a hook message (ESC P $ d, hex, 0x9c), in
// printf's escapes and single quotes.
std::string init_shell_printf(Shell shell);

// How to start one shell: every shell is started by "/bin/bash -c <line>", where the line
// `exec`s the real shell under the argument zero and options that make it announce itself.
struct ShellStarter {
  std::string shell_path;  // as given; becomes SHELL
  std::string program;     // always "/bin/bash"
  std::vector<std::string> args;
  Shell shell;

  // Recognises the shell from the path's last component; nothing for an unsupported one.
  static std::optional<ShellStarter> from_path(std::string_view path);
};

// Which shell a session starts.
struct ShellChoice {
  ShellStarter starter;
  std::string login_shell;
  // The login shell is not one we support and the fallback was started instead.
  bool fell_back = false;
};

// The override when one is given (an unsupported one is the error "Unable to resolve shell
// path: {path}"), else the login shell, else zsh when installed, else bash.
base::Result<ShellChoice> shell_starter(std::string_view login_shell,
                                        const std::optional<std::string>& override_path,
                                        std::string_view fallback_path);

// What a new session asks of its shell.
struct SessionShellOptions {
  PtySize size;
  std::optional<std::string> shell_override;  // VORN_SHELL_PATH
  std::optional<std::string> working_directory;
  bool ssh_wrapper = false;
  bool debug_mode = false;
};

struct SessionShell {
  StartedShell started;
  Shell shell;
  std::string login_shell;
  bool fell_back = false;
};

// The launch of `starter` for a session: for zsh it carries the pre-bootstrap line to type in.
base::Result<ShellLaunch> shell_launch(const ShellStarter& starter,
                                       const SessionShellOptions& options);

// Chooses the shell for the account, starts it on a new PTY and, for zsh, types the
// pre-bootstrap line that makes it announce itself.
base::Result<SessionShell> start_session_shell(const SessionShellOptions& options,
                                               const UserAccountProvider& accounts);

}  // namespace vorn::terminal::tty
