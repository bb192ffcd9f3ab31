#pragma once

#include <string>
#include <string_view>

#include "app/settings/launch_config/launch_config.h"
#include "base/error.h"
#include "base/strict_yaml.h"

namespace vorn::launch_config {

// Files beyond these bounds are refused rather than followed.
inline constexpr int kMaxPaneDepth = 64;
inline constexpr int kMaxPanes = 10000;

// One launch-configuration file's text; `shared` bounds what it stands for together with other
// files.
base::Result<LaunchConfig> read_launch_config(std::string_view text,
                                              base::yaml::ExpansionAllowance* shared = nullptr);

// The file's text: the comment header, "---", the configuration and a final line feed. Bytes
// that are not UTF-8 are written as replacement characters.
std::string write_launch_config(const LaunchConfig& config);

// The comment that opens every saved file.
extern const std::string_view kLaunchConfigHeader;

}  // namespace vorn::launch_config
