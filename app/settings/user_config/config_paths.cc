/*
 * Finds the configuration directory from the environment or the user's password entry, and derives
 * the content folders from it.
 */
#include "app/settings/user_config/config_paths.h"

#include <pwd.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "base/utf8.h"

namespace vorn::user_config {
namespace {

std::filesystem::path home_dir() {
  // An empty HOME counts as unset.
  if (const char* home = getenv("HOME"); home != nullptr && *home != '\0') return home;
  std::vector<char> buffer(1024);
  passwd entry{};
  passwd* found = nullptr;
  // ERANGE means the entry didn't fit, so the buffer doubles, 1024 to 2048 and so on.
  while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (found != nullptr && found->pw_dir != nullptr) return found->pw_dir;
  return {};
}

}  // namespace

// `config_dir` must stay declared first, because the folders are initialised from it.
ConfigPaths::ConfigPaths(std::filesystem::path dir)
    : config_dir(std::move(dir)),
      themes(config_dir / "themes"),
      workflows(config_dir / "workflows"),
      launch_configs(config_dir / "launch_configurations") {}

std::filesystem::path vorn_config_dir() {
  if (const char* base = getenv("VORN_CONFIG_DIR"); base != nullptr && base::is_valid_utf8(base)) {
    return std::filesystem::path(base) / ".vorn";
  }
  return home_dir() / ".vorn";
}

const ConfigPaths& CONFIG_PATHS() {
  static const ConfigPaths paths(vorn_config_dir());
  return paths;
}

}  // namespace vorn::user_config
