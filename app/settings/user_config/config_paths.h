#pragma once

#include <filesystem>

namespace vorn::user_config {

// The configuration directory and its three content folders.
struct ConfigPaths {
  explicit ConfigPaths(std::filesystem::path config_dir);

  std::filesystem::path config_dir;
  std::filesystem::path themes;
  std::filesystem::path workflows;
  std::filesystem::path launch_configs;
};

// `$VORN_CONFIG_DIR/.vorn` when the variable is set and UTF-8, else `<home>/.vorn`, else the
// relative `.vorn`. Reads the environment each call; `CONFIG_PATHS` keeps the first answer.
std::filesystem::path vorn_config_dir();

// Computed on first use and kept for the life of the process.
const ConfigPaths& CONFIG_PATHS();

}  // namespace vorn::user_config
