/*
 * Builds a shell command line for the remote host and runs it with ssh through an existing control
 * socket. The PATH assignment, directory change and command are joined into one string, which
 * becomes the last ssh argument. Path and directory are quoted as data, while the command is
 * inserted as shell code.
 */
#include "app/terminal/model/session/ssh_session.h"

#include "base/utf8.h"

namespace vorn::terminal {

std::string single_quoted(std::string_view text) {
  std::string word = "'";
  for (char c : text) {
    if (c == '\'') {
      // Nothing can be escaped inside single quotes, so the word is closed, an escaped quote added
      // and the word reopened: it's becomes 'it'\''s'.
      word += R"('\'')";
    } else {
      word += c;
    }
  }
  word += '\'';
  return word;
}

std::string remote_command_line(const std::optional<std::string>& path,
                                const std::optional<std::string>& working_directory,
                                std::string_view command) {
  std::string line;
  if (path) {
    // A separate statement, so the assignment holds for everything after it, not just the first
    // program.
    line += "PATH=" + single_quoted(*path) + "; ";
  }
  if (!working_directory) {
    line += command;
    return line;
  }
  // Grouped, so that a command of several statements runs only in that directory too.
  line += "cd " + single_quoted(*working_directory) + " && {\n";
  line += command;
  // The newline ends the last statement, even one closing with a comment, so the brace is read as
  // the end of the group.
  line += "\n}";
  return line;
}

base::Result<base::ProcessOutput> SSHSession::execute_remote_command(
    const std::optional<std::string>& path, const std::optional<std::string>& working_directory,
    std::string_view command, const completion::CommandLimits& limits) const {
  return run_over_control_socket({remote_command_line(path, working_directory, command)}, limits);
}

base::Result<base::ProcessOutput> SSHSession::run_over_control_socket(
    std::vector<std::string> remote_words, const completion::CommandLimits& limits) const {
  if (!base::is_valid_utf8(socket_path)) {
    return base::make_error("socket path must exist");
  }
  // Six arguments precede the remote words, and FakeSsh runs everything from the seventh on; a
  // change in their number must be made there too.
  std::vector<std::string> argv = {"ssh",
                                   "-o",
                                   "PasswordAuthentication=no",
                                   "-q",
                                   "-o",
                                   "ControlPath=" + socket_path,
                                   std::string(kDummySshDestination)};
  for (auto& word : remote_words) {
    argv.push_back(std::move(word));
  }
  return base::run_process(argv, limits.process_options());
}

}  // namespace vorn::terminal
