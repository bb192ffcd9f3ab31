#pragma once

#include <filesystem>
#include <string>

#include "app/settings/theme/vorn_theme_config.h"

namespace vorn::theme {

// The display name of a theme file: "cyber_night.yaml" gives "Cyber Night".
std::string custom_theme_name(const std::filesystem::path& file);

// Inserts every readable ".yaml" or ".yml" file in `themes_dir` or below it; a file that does
// not read is logged and left out.
void load_custom_themes(const std::filesystem::path& themes_dir, VornThemeConfig& config);

}  // namespace vorn::theme
