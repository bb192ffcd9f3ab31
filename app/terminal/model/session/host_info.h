#pragma once

#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <variant>

#include "app/terminal/model/session/ssh_session.h"

namespace vorn::terminal {

// A shell on this machine. Local shells always carry the fixed texts "local:user" and
// "local:machine", so all local shells of one kind share one history.
struct LocalSession {
  std::string user;
  std::string machine;
  // The shell's HOME as its bootstrap reported it; commands run for the session see it.
  std::optional<std::string> home_dir = {};

  friend bool operator==(const LocalSession&, const LocalSession&) = default;
};

// Where the shell runs: here, or on a remote host reached through SSH.
struct HostInfo {
  std::variant<LocalSession, SSHSession> host;

  const SSHSession* remote() const { return std::get_if<SSHSession>(&host); }

  // The names of the executables the shell can run; empty on any failure. Blocks until the
  // lookup (for a remote host, "compgen -c" over ssh, which ends by its own time limit) has
  // finished; a local listing ends early, with what it found, once `stop` is requested.
  std::set<std::string> external_commands(const std::optional<std::string>& path,
                                          const std::stop_token& stop = {}) const;

  friend bool operator==(const HostInfo&, const HostInfo&) = default;
};

}  // namespace vorn::terminal
