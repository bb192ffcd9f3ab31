#pragma once

#include <atomic>

#include "app/workspace/pane_group/shell_launcher.h"

namespace vorn::pane_group::testing {

// For tests that need panes but no running shell: every start fails as a PTY that cannot be
// opened does, so each pane shows its error.
class NoShells final : public ShellLauncher {
 public:
  base::Result<terminal::tty::SessionShell> launch(
      const terminal::tty::SessionShellOptions&) const override {
    ++starts;
    return base::make_error("openpty failed: out of PTYs");
  }
  mutable std::atomic<int> starts = 0;
};

}  // namespace vorn::pane_group::testing
