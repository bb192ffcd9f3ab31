/*
 * Recognises ssh's refusal to open a channel, and probes a session's control socket with an empty
 * command once the socket path has passed its checks.
 */
#include "app/terminal/view/control_master_check.h"

#include <re2/re2.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/fatal.h"

namespace vorn::terminal {

bool matches_control_master_error(std::string_view text) {
  // (?m) lets ^ match after a newline too, so the message may follow other output. Being static,
  // the pattern is compiled once.
  static const re2::RE2 CONTROL_MASTER_ERROR_REGEX(R"((?m)^channel (\d)+: open failed:)");
  if (!CONTROL_MASTER_ERROR_REGEX.ok()) base::fatal("The regex should compile");
  return re2::RE2::PartialMatch(re2::StringPiece(text.data(), text.size()),
                                CONTROL_MASTER_ERROR_REGEX);
}

base::Result<base::ProcessOutput> check_control_master(const SSHSession& session) {
  // The path comes from the shell; ssh reads its options line by line.
  if (session.socket_path.find_first_of("\r\n") != std::string::npos) {
    return base::make_error("the control socket path holds a line break");
  }
  struct stat socket {};
  // lstat does not follow links, so a symlink is refused even when it leads to a socket of the
  // user's.
  if (lstat(session.socket_path.c_str(), &socket) != 0 || !S_ISSOCK(socket.st_mode) ||
      socket.st_uid != getuid()) {
    return base::make_error("the control socket is not the user's own");
  }
  return session.execute_remote_command(std::nullopt, std::nullopt, "");
}

}  // namespace vorn::terminal
