#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/terminal/tty/hook_nonce.h"
#include "app/terminal/tty/pty.h"
#include "app/terminal/tty/user_account.h"
#include "app/terminal/tty/window_size.h"
#include "base/error.h"

namespace vorn::terminal::tty {

// One shell to start on its own PTY: the start-up command line chosen for the shell and what
// the session adds to its environment.
struct ShellLaunch {
  std::string shell_path;             // the shell itself; becomes SHELL
  std::string program;                // what is executed (the shell is started through it)
  std::vector<std::string> args;      // its arguments
  std::optional<std::string> working_directory;
  std::string initial_input;          // typed into the shell right after it starts
  PtySize size;
  std::optional<std::uint64_t> window_id;  // WINDOWID, when there is one
  bool ssh_wrapper = false;                // VORN_USE_SSH_WRAPPER=1
  bool debug_mode = false;                 // VORN_DEBUG_MODE=1
};

struct StartedShell {
  Pty pty;
  // The nonce hook messages must carry, handed to the shell through `nonce_pipe`.
  std::string hook_nonce;
  // Kept for as long as the session: the shell takes the nonce from it while it bootstraps.
  HookNoncePipe nonce_pipe;
};

// Starts the shell for `account` with the application's environment plus LOGNAME, USER,
// HOME, SHELL, VORN_IS_LOCAL_SHELL_SESSION, a fresh hook nonce and the launch's switches.
base::Result<StartedShell> start_shell(const ShellLaunch& launch, const UserAccount& account);

}  // namespace vorn::terminal::tty
