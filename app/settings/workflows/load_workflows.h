#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "app/settings/workflows/workflow.h"
#include "base/strict_yaml.h"

namespace vorn::workflows {

// Every workflow file (".yaml" or ".yml") in `dir` or below it, in the order the file system
// lists them. Files that do not read are logged and skipped; symbolic links are not followed;
// a directory that does not exist gives nothing. A file over `max_bytes`, or nested deeper than
// `max_depth`, is skipped with the same warning.
std::vector<Workflow> load_workflows(const std::filesystem::path& dir,
                                     std::size_t max_bytes = base::yaml::kMaxDocumentBytes,
                                     std::size_t max_depth = base::yaml::kUnboundedDepth);

}  // namespace vorn::workflows
