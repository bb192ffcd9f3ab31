#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/settings/launch_config/launch_config.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/settings/user_config/config_paths.h"
#include "app/settings/workflows/workflow.h"
#include "base/error.h"

namespace vorn::user_config {

// What the configuration directory holds, as last read.
struct VornConfig {
  // Launch configurations and themes are read at once; workflows arrive with the first reload.
  static VornConfig load(const ConfigPaths& paths);

  std::vector<launch_config::LaunchConfig> launch_configs;
  theme::VornThemeConfig theme_config;
  std::vector<workflows::Workflow> local_workflows;
};

// Every readable ".yaml" or ".yml" file in `dir` or below it; unreadable files are logged.
std::vector<launch_config::LaunchConfig> load_launch_configs(const std::filesystem::path& dir);
// The built-in themes plus every custom theme file in `dir` or below it.
theme::VornThemeConfig load_theme_configs(const std::filesystem::path& dir);

// "solarized_dark.yaml" gives "Solarized Dark".
std::string file_name_to_human_readable_name(const std::filesystem::path& file_name);

// Writes `config` with its comment header into the launch-configurations folder and returns the
// file name. The name may name subfolders but never leaves that folder: absolute names, ".."
// and names that resolve outside it are refused. Folders are made 0700, the file 0600; an
// existing file is replaced in one step, so a failed write leaves it as it was.
base::Result<std::string> save_new_launch_config(const ConfigPaths& paths, std::string name,
                                                 launch_config::LaunchConfig config);

}  // namespace vorn::user_config
