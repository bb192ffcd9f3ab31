#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "app/terminal/view/command_corrections.h"
#include "base/error.h"

namespace vorn::terminal {

// What the pane group hands a terminal view for its notifications, watchers and corrections.
struct NotifyServices {
  // The session's PTY master, whose line discipline tells a password prompt; -1 for none.
  int pty_fd = -1;
  // Opens a help page in the default browser; none opens nothing.
  std::function<base::Result<void>(std::string_view url)> open_url;
  std::shared_ptr<const CommandCorrections> corrections = std::make_shared<NoCommandCorrections>();
};

}  // namespace vorn::terminal
