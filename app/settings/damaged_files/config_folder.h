#pragma once

#include <spdlog/logger.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

#include "base/error.h"
#include "base/strict_yaml.h"

namespace vorn::settings {

// Reads one file's text as its record, parsing it with `allowance`.
using ReadConfigFile = std::function<base::Result<void>(
    const std::filesystem::path& file, std::string_view text,
    base::yaml::ExpansionAllowance& allowance)>;

// Reads every YAML file of a folder of workflows, themes or launch configurations, within what
// the folder may cost in all (`base::yaml::read_yaml_folder`): each file that does not read is
// reported by its path, and a folder whose last files were skipped once, by the folder's path.
// Blocking: run it off the main thread.
void read_config_folder(spdlog::logger& log, const std::filesystem::path& dir,
                        std::size_t max_file_bytes, const ReadConfigFile& read);

}  // namespace vorn::settings
