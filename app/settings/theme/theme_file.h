#pragma once

#include <yaml-cpp/yaml.h>

#include <string_view>

#include "app/settings/theme/terminal_colors.h"
#include "app/settings/theme/vorn_theme.h"
#include "base/error.h"
#include "base/strict_yaml.h"

namespace vorn::theme {

// A custom theme from the text of its YAML file; `shared` bounds what it stands for together
// with other files.
base::Result<VornTheme> read_theme_file(std::string_view text,
                                        base::yaml::ExpansionAllowance* shared = nullptr);

// A tab colour as written in YAML: its lower-case name.
base::Result<AnsiColorIdentifier> read_ansi_color_identifier(const YAML::Node& node);

}  // namespace vorn::theme
