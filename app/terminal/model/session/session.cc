#include "app/terminal/model/session/session.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <stop_token>
#include <system_error>

#include "app/terminal/model/session/waiting_threads.h"
#include "app/terminal/model/session/output_lines.h"
#include "app/terminal/model/session/remote_listing.h"
#include "app/terminal/model/session/shell_history.h"
#include "base/list.h"
#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

auto& session_log() {
  static const auto logger = base::logger("vorn::terminal::model::session");
  return logger;
}

auto& completer_log() {
  static const auto logger = base::logger("vorn::completer::extensions");
  return logger;
}

// The leading dotted numbers of a version text ("5.2.15(1)-release" gives 5, 2, 15).
std::optional<std::vector<unsigned long>> version_parts(std::string_view version) {
  std::vector<unsigned long> parts;
  size_t at = 0;
  while (at < version.size() && version[at] >= '0' && version[at] <= '9') {
    unsigned long part = 0;
    while (at < version.size() && version[at] >= '0' && version[at] <= '9') {
      part = part * 10 + static_cast<unsigned long>(version[at] - '0');
      ++at;
    }
    parts.push_back(part);
    if (at + 1 < version.size() && version[at] == '.') {
      ++at;
    } else {
      break;
    }
  }
  if (parts.empty()) {
    return std::nullopt;
  }
  return parts;
}

struct DirCloser {
  void operator()(DIR* dir) const { closedir(dir); }
};

std::optional<std::vector<completer::EngineDirEntry>> list_local_files(std::string_view directory) {
  // Read with readdir: a folder of thousands of entries builds no path object per entry.
  const std::unique_ptr<DIR, DirCloser> dir(opendir(std::string(directory).c_str()));
  if (dir == nullptr) {
    return std::nullopt;
  }
  std::vector<completer::EngineDirEntry> listed;
  // A read error ends the listing with what was read.
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") {
      continue;
    }
    // The type readdir gave is used as it is; only a symbolic link, or a file system that gives
    // no type, costs a stat, which follows the link.
    bool is_directory = entry->d_type == DT_DIR;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      is_directory =
          fstatat(dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
    }
    // The name's own bytes: one that is not UTF-8 is shown lossily but typed as escapes.
    listed.push_back({std::string(name), is_directory ? completer::EngineFileType::Directory
                                                      : completer::EngineFileType::File});
  }
  return listed;
}

constexpr std::string_view kHomePrefix = "~/";

bool starts_with_home(std::string_view candidate) {
  return candidate.substr(0, kHomePrefix.size()) == kHomePrefix;
}

// The candidate as one remote shell word whose leading "~/" the remote shell expands.
std::string remote_word(std::string_view candidate) {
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

// The PATH of what Vorn runs in the session: its absolute entries only. An empty or relative entry
// ("", ".", "bin") names a folder of wherever the command runs, so that folder's own `git` would
// run at every keystroke.
std::optional<std::string> absolute_entries_of(const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  std::string kept;
  size_t start = 0;
  while (start <= path->size()) {
    const size_t end = std::min(path->find(':', start), path->size());
    const std::string_view entry = std::string_view(*path).substr(start, end - start);
    if (entry.starts_with('/')) {
      if (!kept.empty()) kept += ':';
      kept += entry;
    }
    start = end + 1;
  }
  return kept;
}

}  // namespace

Session::Session(tty::Shell shell, std::optional<std::string> shell_version,
                 std::set<std::string> shell_options, std::optional<std::string> histfile,
                 HostInfo host_info, std::optional<std::string> path,
                 std::set<std::string> environment_variable_names,
                 std::map<std::string, std::string> aliases,
                 std::vector<std::string> function_names)
    : shell_(shell),
      shell_version_(std::move(shell_version)),
      shell_options_(std::move(shell_options)),
      histfile_(std::move(histfile)),
      host_info_(std::move(host_info)),
      path_(std::move(path)),
      environment_variable_names_(std::move(environment_variable_names)),
      aliases_(std::move(aliases)),
      function_names_(std::move(function_names)) {
  if (shell_version_ && session_log()->should_log(spdlog::level::info)) {
    const auto parts = version_parts(*shell_version_);
    session_log()->info("Parsed shell version string: {}",
                        parts ? fmt::format("{}", *parts) : std::string("none"));
  }
}

std::optional<std::string_view> Session::alias_value(std::string_view name) const {
  const auto found = aliases_.find(std::string(name));
  if (found == aliases_.end()) {
    return std::nullopt;
  }
  return found->second;
}

void Session::load_external_commands() const {
  try {
    // The lookup holds its own reference to the logger: it may still run while the exit
    // destroys the program's statics, until the lookups are joined.
    WaitingThreads::shared().start("External Command Resolver", [host_info = host_info_, path = path_,
                                            cell = external_commands_,
                                            log = session_log()](std::stop_token stop) {
      std::set<std::string> names = host_info.external_commands(path, stop);
      // A lookup cut short is not the session's set.
      if (stop.stop_requested()) return;
      if (!cell->fill(std::move(names))) {
        log->warn("external commands should only be loaded once per session");
      }
    });
  } catch (const std::system_error&) {
    session_log()->warn("unable to resolve top-level executables");
  }
}

base::Result<base::ProcessOutput> Session::execute_command(
    std::string_view command, const std::string& working_directory,
    const completion::CommandLimits& limits) const {
  if (const SSHSession* ssh = host_info_.remote()) {
    return ssh->execute_remote_command(absolute_entries_of(path_), working_directory, command,
                                       limits);
  }
  session_log()->info("executing local command");
  base::ProcessOptions options = limits.process_options();
  options.working_directory = working_directory;
  // What a helper leaves behind in the background ends with it.
  options.kill_group_at_exit = true;
  if (const std::optional<std::string> path = absolute_entries_of(path_)) {
    options.environment = {{"PATH", *path}};
  }
  // The shell's HOME, not the program's: `~/.ssh/config` is the file the user's ssh reads.
  const auto& local = std::get<LocalSession>(host_info_.host);
  if (local.home_dir && !local.home_dir->empty()) {
    options.environment.emplace_back("HOME", *local.home_dir);
  }
  auto output = base::run_process({"bash", "-c", std::string(command)}, options);
  if (!output) {
    session_log()->info("error executing local command");
  }
  return output;
}

std::optional<std::vector<completer::EngineDirEntry>> Session::list_files(
    std::string_view directory) const {
  const SSHSession* ssh = host_info_.remote();
  if (ssh == nullptr) {
    return list_local_files(directory);
  }
  std::optional<std::string> working_directory;
  if (base::is_valid_utf8(directory)) {
    working_directory = std::string(directory);
  }
  const auto output = ssh->execute_remote_command(absolute_entries_of(path_), working_directory,
                                                  REMOTE_LISTING_SCRIPT());
  if (!output) {
    completer_log()->error("Executing `ls` on remote box failed with error {}",
                           output.error().to_string());
    return std::nullopt;
  }
  if (!output->succeeded()) {
    completer_log()->error("Executing `ls` on remote box failed with status code {}",
                           output->exit_code ? std::to_string(*output->exit_code) : "none");
    return std::nullopt;
  }
  auto entries = completer::parse_engine_dir_entries(
      fmt::format("[{}]", fmt::join(output_lines(output->stdout_bytes), ",")));
  if (!entries) {
    completer_log()->trace("Unable to deserialize command output {}", entries.error().to_string());
    return std::nullopt;
  }
  return std::move(*entries);
}

std::vector<std::string> Session::history(const std::optional<std::string>& home_dir) const {
  const std::vector<std::string> candidates =
      histfile_ ? std::vector<std::string>{*histfile_} : tty::history_files(shell_);
  for (const std::string& candidate : candidates) {
    const SSHSession* ssh = host_info_.remote();
    const std::optional<std::string> bytes =
        ssh ? read_remote(*ssh, candidate) : read_local(shell_, candidate, home_dir);
    if (bytes) {
      return base::dedupe_from_last(tty::parse_history(shell_, *bytes));
    }
  }
  session_log()->info("No history file found for shell {}, starting with empty history", shell_);
  return {};
}

}  // namespace vorn::terminal
