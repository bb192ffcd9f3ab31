#pragma once

#include <yaml-cpp/yaml.h>

#include <string_view>

#include "app/settings/damaged_files/ignored_value.h"
#include "app/settings/theme/terminal_colors.h"
#include "app/settings/theme/vorn_theme.h"
#include "base/error.h"
#include "base/strict_yaml.h"

namespace vorn::theme {

// A custom theme from the text of its YAML file; `shared` bounds what it stands for together
// with other files. A colour that cannot be read is the Dark theme's and is added to `ignored`;
// a file without its keys, or one whose other values do not read, is an error.
base::Result<VornTheme> read_theme_file(std::string_view text,
                                        base::yaml::ExpansionAllowance* shared = nullptr,
                                        settings::IgnoredValues* ignored = nullptr);

// A tab colour as written in YAML: its lower-case name.
base::Result<AnsiColorIdentifier> read_ansi_color_identifier(const YAML::Node& node);

}  // namespace vorn::theme
