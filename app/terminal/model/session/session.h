#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/engine_dir_entry.h"
#include "app/completion/generator_runs/session_ext.h"
#include "app/terminal/model/session/external_commands.h"
#include "app/terminal/model/session/host_info.h"
#include "app/terminal/model/session/shell.h"
#include "base/error.h"
#include "base/subprocess.h"

namespace vorn::terminal {

// What the terminal knows of a bootstrapped shell. Unchanged after creation, except that
// `external_commands` is filled once in the background.
class Session final : public completion::SessionExt {
 public:
  Session(tty::Shell shell, std::optional<std::string> shell_version,
          std::set<std::string> shell_options, std::optional<std::string> histfile,
          HostInfo host_info, std::optional<std::string> path,
          std::set<std::string> environment_variable_names,
          std::map<std::string, std::string> aliases, std::vector<std::string> function_names);

  tty::Shell shell() const { return shell_; }
  const std::optional<std::string>& shell_version() const { return shell_version_; }
  const std::set<std::string>& shell_options() const { return shell_options_; }
  const std::optional<std::string>& histfile() const { return histfile_; }
  const HostInfo& host_info() const { return host_info_; }
  const std::optional<std::string>& path() const { return path_; }
  const std::set<std::string>& environment_variable_names() const {
    return environment_variable_names_;
  }
  const std::map<std::string, std::string>& aliases() const { return aliases_; }
  const std::vector<std::string>& function_names() const { return function_names_; }
  // Null until the background lookup has finished.
  std::shared_ptr<const std::set<std::string>> external_commands() const {
    return external_commands_->get();
  }

  std::optional<std::string_view> alias_value(std::string_view name) const;

  // Lists the executables on a thread of its own, one of the program's external command lookups
  // (stopped and joined when the program ends); returns at once.
  void load_external_commands() const;

  // The following block until the process they start has ended: run them off the main thread.

  // Runs `command` in the session's context: locally with bash and the session's PATH, or on
  // the remote host over the SSH control socket.
  base::Result<base::ProcessOutput> execute_command(
      std::string_view command, const std::string& working_directory,
      const completion::CommandLimits& limits) const override;

  // The entries of a directory of the session's host; nothing when it cannot be listed.
  std::optional<std::vector<completer::EngineDirEntry>> list_files(
      std::string_view directory) const override;

  // The commands of the shell's history file, oldest first, each once. `home_dir` stands for
  // a leading "~/" of a local history file.
  std::vector<std::string> history(const std::optional<std::string>& home_dir) const;

 private:
  tty::Shell shell_;
  std::optional<std::string> shell_version_;
  std::set<std::string> shell_options_;
  std::optional<std::string> histfile_;
  HostInfo host_info_;
  std::optional<std::string> path_;
  std::set<std::string> environment_variable_names_;
  std::map<std::string, std::string> aliases_;
  std::vector<std::string> function_names_;
  std::shared_ptr<ExternalCommands> external_commands_ = std::make_shared<ExternalCommands>();
};

}  // namespace vorn::terminal
