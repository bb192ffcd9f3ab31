#pragma once

#include "app/terminal/tty/shell_starter.h"
#include "base/error.h"

namespace vorn::pane_group {

// Opens a new session's PTY and starts its shell. A seam: tests start shells for a throwaway
// account, or make the start fail.
class ShellLauncher {
 public:
  virtual ~ShellLauncher() = default;
  virtual base::Result<terminal::tty::SessionShell> launch(
      const terminal::tty::SessionShellOptions& options) const = 0;
};

// The user's own account, from the password database.
class AccountShellLauncher final : public ShellLauncher {
 public:
  base::Result<terminal::tty::SessionShell> launch(
      const terminal::tty::SessionShellOptions& options) const override {
    return terminal::tty::start_session_shell(options, terminal::tty::PasswordDatabase());
  }
};

}  // namespace vorn::pane_group
