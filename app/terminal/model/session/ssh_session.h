#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/generator_runs/session_ext.h"
#include "base/error.h"
#include "base/subprocess.h"

namespace vorn::terminal {

// How long any helper command of a session (local or over SSH) may run.
inline constexpr std::chrono::milliseconds kAuxiliaryCommandTimeout{10'000};

// The destination given to ssh next to the control socket. The socket decides where commands
// run; the name cannot resolve, so a missing socket never makes ssh reach a real host.
inline constexpr std::string_view kDummySshDestination = "vorn@control-socket.invalid";

// `text` as one shell word in single quotes.
std::string single_quoted(std::string_view text);

// The command line run on the remote host: assigns PATH, enters the directory and runs
// `command` (all of it) only when that worked. Both values are passed as single words.
std::string remote_command_line(const std::optional<std::string>& path,
                                const std::optional<std::string>& working_directory,
                                std::string_view command);

// The user's own SSH connection, reached through its control socket.
struct SSHSession {
  std::string socket_path;
  std::string user;
  std::string machine;
  std::optional<std::string> home_dir;

  base::Result<base::ProcessOutput> execute_remote_command(
      const std::optional<std::string>& path, const std::optional<std::string>& working_directory,
      std::string_view command,
      const completion::CommandLimits& limits = {kAuxiliaryCommandTimeout}) const;

  // Runs ssh over the control socket with these words as the remote command line.
  base::Result<base::ProcessOutput> run_over_control_socket(
      std::vector<std::string> remote_words,
      const completion::CommandLimits& limits = {kAuxiliaryCommandTimeout}) const;

  friend bool operator==(const SSHSession&, const SSHSession&) = default;
};

}  // namespace vorn::terminal
