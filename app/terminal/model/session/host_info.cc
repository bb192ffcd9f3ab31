#include "app/terminal/model/session/host_info.h"

#include <sys/stat.h>

#include <filesystem>
#include <stop_token>

#include "app/terminal/model/session/output_lines.h"
#include "base/utf8.h"

namespace vorn::terminal {
namespace {

bool is_executable_file(const std::filesystem::path& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         (info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0;
}

std::set<std::string> local_executables(const std::string& path, const std::stop_token& stop) {
  std::set<std::string> names;
  size_t start = 0;
  while (start <= path.size() && !stop.stop_requested()) {
    const size_t colon = std::min(path.find(':', start), path.size());
    const std::string directory = path.substr(start, colon - start);
    start = colon + 1;
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) {
      continue;
    }
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
      if (error || stop.stop_requested()) {
        break;
      }
      const std::filesystem::path& entry = entries->path();
      std::string name = entry.filename().native();
      if (is_executable_file(entry) && base::is_valid_utf8(name)) {
        names.insert(std::move(name));
      }
    }
  }
  return names;
}

std::set<std::string> remote_executables(const SSHSession& ssh) {
  const auto output = ssh.execute_remote_command(std::nullopt, std::nullopt, "compgen -c");
  if (!output || !output->succeeded()) {
    return {};
  }
  std::set<std::string> names;
  for (auto& line : output_lines(output->stdout_bytes)) {
    names.insert(std::move(line));
  }
  return names;
}

}  // namespace

std::set<std::string> HostInfo::external_commands(const std::optional<std::string>& path,
                                                  const std::stop_token& stop) const {
  if (const SSHSession* ssh = remote()) {
    return remote_executables(*ssh);
  }
  return path ? local_executables(*path, stop) : std::set<std::string>{};
}

}  // namespace vorn::terminal
