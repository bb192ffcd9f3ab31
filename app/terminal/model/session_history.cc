/*
 * Reads a shell's command history from the first candidate file that can be read. With a remote
 * session each candidate is fetched by running cat there; otherwise it is read from the local
 * disk. Either way the raw bytes are parsed for the shell and deduplicated, and a failed read just
 * moves on to the next candidate.
 */
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/terminal/model/session.h"
#include "app/terminal/tty/shell_history.h"
#include "app/util/list.h"
#include "base/logging.h"

namespace vorn::terminal {
namespace {

auto& session_log() {
  static const auto logger = base::logger("vorn::terminal::model::session");
  return logger;
}

constexpr std::string_view kHomePrefix = "~/";

bool starts_with_home(std::string_view candidate) {
  return candidate.substr(0, kHomePrefix.size()) == kHomePrefix;
}

// The candidate as one remote shell word whose leading "~/" the remote shell expands.
std::string remote_word(std::string_view candidate) {
  // The prefix stays outside the quotes because a shell leaves a quoted tilde as it is.
  if (starts_with_home(candidate)) {
    return std::string(kHomePrefix) + single_quoted(candidate.substr(kHomePrefix.size()));
  }
  return single_quoted(candidate);
}

std::optional<std::string> read_remote(const SSHSession& ssh, const std::string& candidate) {
  auto output = ssh.run_over_control_socket({"cat", remote_word(candidate)});
  if (!output || !output->succeeded()) {
    return std::nullopt;
  }
  return std::move(output->stdout_bytes);
}

std::optional<std::string> read_local(tty::Shell shell, const std::string& candidate,
                                      const std::optional<std::string>& home_dir) {
  std::string file = candidate;
  if (starts_with_home(candidate)) {
    // Without a home directory the candidate counts as unreadable, so the search goes on to the
    // next one.
    if (!home_dir) {
      return std::nullopt;
    }
    file = *home_dir + "/" + candidate.substr(kHomePrefix.size());
  }
  struct stat info {};
  if (stat(file.c_str(), &info) != 0) {
    return std::nullopt;
  }
  session_log()->info("Loading history from file {} for shell {}", candidate, shell);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

std::vector<std::string> read_shell_history(tty::Shell shell,
                                            const std::optional<std::string>& histfile,
                                            const HostInfo& host_info,
                                            const std::optional<std::string>& home_dir) {
  // A given histfile replaces the shell's own list, so when it can't be read the history is empty.
  const std::vector<std::string> candidates =
      histfile ? std::vector<std::string>{*histfile} : tty::history_files(shell);
  for (const std::string& candidate : candidates) {
    const SSHSession* ssh = host_info.remote();
    const std::optional<std::string> bytes =
        ssh ? read_remote(*ssh, candidate) : read_local(shell, candidate, home_dir);
    // Empty bytes still count as found, so an empty file ends the search and later candidates are
    // not tried.
    if (bytes) {
      return util::dedupe_from_last(tty::parse_history(shell, *bytes));
    }
  }
  session_log()->info("No history file found for shell {}, starting with empty history", shell);
  return {};
}

}  // namespace vorn::terminal
