#pragma once

#include <string_view>

#include "app/terminal/model/session/ssh_session.h"
#include "base/error.h"
#include "base/subprocess.h"

namespace vorn::terminal {

// Output of an SSH client whose shared connection refused to open a channel.
bool matches_control_master_error(std::string_view text);

// Runs an empty command through the session's control socket, blocking until ssh exits (or is
// killed after the helper-command timeout). Refuses a socket path with a line break and a
// socket that is not the user's own.
base::Result<base::ProcessOutput> check_control_master(const SSHSession& session);

// ssh exits with 255 for its own failures, such as a control socket that no longer works.
inline bool control_master_failed(const base::ProcessOutput& output) {
  return output.exit_code == 255;
}

}  // namespace vorn::terminal
