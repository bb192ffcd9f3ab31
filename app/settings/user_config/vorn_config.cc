/*
 * Reads launch configurations and themes from their folders and writes new launch configurations
 * back. Loading hands each file's text to a parser and keeps what parses. Saving turns a name into
 * a relative path, checks it, makes the folders, checks the resolved paths and only then writes,
 * so the order of those steps matters.
 */
#include "app/settings/user_config/vorn_config.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "app/settings/damaged_files/config_folder.h"
#include "app/settings/launch_config/launch_config_file.h"
#include "app/settings/launch_config/launch_config_file_name.h"
#include "app/settings/theme/custom_themes.h"
#include "base/logging.h"
#include "base/private_files.h"
#include "base/strict_yaml.h"

namespace vorn::user_config {
namespace {

spdlog::logger& config_log() {
  static const auto logger = base::logger("vorn::user_config");
  return *logger;
}

// Takes the reason from `errno`, which later calls may overwrite, so it belongs directly after the
// call that failed.
base::Error errno_error(std::string_view what) {
  return base::Error(fmt::format("{}: {}", what, std::strerror(errno)));
}

// Makes every missing folder from `root` down to `dir`, private to the user.
base::Result<void> make_private_dirs(const std::filesystem::path& dir) {
  std::filesystem::path built;
  for (const auto& part : dir) {
    built /= part;
    // A folder that is already there is accepted with the mode it has, even when another process
    // made it a moment ago.
    if (mkdir(built.c_str(), 0700) != 0 && errno != EEXIST) {
      return tl::unexpected(errno_error("Failed to create " + built.string()));
    }
  }
  return {};
}

// Compares part by part, not as text: for `dir` /a/b, /a/b/c lies inside but /a/bc does not. /a/b
// itself does not either, because no part of `path` is left over.
bool lies_inside(const std::filesystem::path& path, const std::filesystem::path& dir) {
  auto [dir_end, path_it] = std::mismatch(dir.begin(), dir.end(), path.begin(), path.end());
  return dir_end == dir.end() && path_it != path.end();
}

}  // namespace

VornConfig VornConfig::load(const ConfigPaths& paths) {
  return VornConfig{
      load_launch_configs(paths.launch_configs), load_theme_configs(paths.themes), {}};
}

std::vector<launch_config::LaunchConfig> load_launch_configs(const std::filesystem::path& dir) {
  std::vector<launch_config::LaunchConfig> configs;
  settings::read_config_folder(
      config_log(), dir, base::yaml::kMaxDocumentBytes,
      [&](const std::filesystem::path&, std::string_view text,
          base::yaml::ExpansionAllowance& allowance) -> base::Result<void> {
        auto config = launch_config::read_launch_config(text, &allowance);
        if (!config) return tl::unexpected(std::move(config.error()));
        // Reached only when the whole text was parsed, so a file that fails adds nothing to the
        // list.
        configs.push_back(std::move(*config));
        return {};
      });
  return configs;
}

theme::VornThemeConfig load_theme_configs(const std::filesystem::path& dir) {
  theme::VornThemeConfig config;
  theme::load_custom_themes(dir, config);
  return config;
}

std::string file_name_to_human_readable_name(const std::filesystem::path& file_name) {
  return theme::custom_theme_name(file_name);
}

base::Result<std::string> save_new_launch_config(const ConfigPaths& paths, std::string name,
                                                 launch_config::LaunchConfig config) {
  auto file_name = launch_config::launch_config_file_name(name);
  if (!file_name) return tl::unexpected(file_name.error());
  const std::filesystem::path relative(*file_name);
  // Joining an absolute path with `/` would drop the folder on the left and leave the name alone
  // as the target.
  if (relative.is_absolute()) {
    return base::make_error("Launch configuration names cannot be absolute paths");
  }
  // Whole parts are compared, so "a/../b" is refused while "a..b" passes.
  for (const auto& part : relative) {
    if (part == "..") return base::make_error("Launch configuration names cannot contain \"..\"");
  }
  const std::filesystem::path target = paths.launch_configs / relative;
  // Refused before any folder is made: a link on the way could lead out of the folder.
  std::filesystem::path walked = paths.launch_configs;
  // Walks the folders only, not the file name: "work/dev.yaml" checks just "work". A folder that
  // does not exist yet is no link and passes.
  for (const auto& part : relative.parent_path()) {
    walked /= part;
    std::error_code status_error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(walked, status_error))) {
      return base::make_error("Launch configuration must be saved inside " +
                              paths.launch_configs.string());
    }
  }
  if (auto made = make_private_dirs(target.parent_path()); !made) {
    return tl::unexpected(made.error());
  }
  // A symbolic link inside the folder could still lead out of it.
  std::error_code error;
  // `canonical` needs existing paths, so this follows the making of the folders. The root is
  // resolved too, so a configuration folder that is itself reached through a link still matches.
  const auto root = std::filesystem::canonical(paths.launch_configs, error);
  const auto parent = std::filesystem::canonical(target.parent_path(), error);
  // The equality covers a name without subfolders, which `lies_inside` does not count as inside.
  if (error || !(parent == root || lies_inside(parent, root))) {
    return base::make_error("Launch configuration must be saved inside " +
                            paths.launch_configs.string());
  }
  // Written beside it and renamed over it: a failed write (a full disk) leaves the old file.
  if (auto written = base::replace_private_file(target, launch_config::write_launch_config(config));
      !written) {
    return tl::unexpected(written.error());
  }
  return *file_name;
}

}  // namespace vorn::user_config
