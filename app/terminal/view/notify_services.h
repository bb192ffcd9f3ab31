#pragma once

#include <memory>

#include "app/terminal/view/command_corrections.h"

namespace vorn::terminal {

// What the pane group hands a terminal view for its notifications, watchers and corrections.
struct NotifyServices {
  // The session's PTY master, whose line discipline tells a password prompt; -1 for none.
  int pty_fd = -1;
  std::shared_ptr<const CommandCorrections> corrections =
      std::make_shared<EngineCommandCorrections>();
};

}  // namespace vorn::terminal
