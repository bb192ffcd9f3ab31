#pragma once

#include <spdlog/logger.h>

#include <filesystem>
#include <vector>

namespace base::yaml {

// Every regular file ending in ".yaml" or ".yml" under `dir`, at any depth, whose name is
// UTF-8; links are not followed. An entry whose metadata cannot be read is logged on `log`
// and skipped. A missing or unreadable `dir` gives none.
std::vector<std::filesystem::path> yaml_files_under(const std::filesystem::path& dir,
                                                    spdlog::logger& log);

}  // namespace base::yaml
