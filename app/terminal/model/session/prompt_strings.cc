#include "app/terminal/model/session/prompt_strings.h"

#include <string_view>

#include "base/path.h"

namespace vorn::terminal {

std::optional<HostInfo> host_info_for_block(const Block& block, const Sessions& sessions) {
  if (!block.session_id) return std::nullopt;
  const auto found = sessions.find(SessionId{*block.session_id});
  if (found == sessions.end()) return std::nullopt;
  return found->second.host_info();
}

std::optional<std::string> user_and_machine_name_string(const std::optional<HostInfo>& host) {
  if (!host) return std::nullopt;
  const SSHSession* remote = host->remote();
  if (remote == nullptr) return std::nullopt;
  return remote->user + "@" + remote->machine + ":";
}

std::string display_path_string(const std::optional<HostInfo>& host,
                                const std::optional<std::string>& working_directory) {
  if (!working_directory) return ">";
  const std::string_view directory = *working_directory;
  if (const SSHSession* remote = host ? host->remote() : nullptr) {
    if (!remote->home_dir) return std::string(directory);
    return std::string(base::user_friendly_path_with_home(directory, *remote->home_dir).view());
  }
  const std::optional<std::string>& home = base::HOME_DIR();
  if (!home) return std::string(directory);
  return std::string(base::user_friendly_path_with_home(directory, *home).view());
}

}  // namespace vorn::terminal
