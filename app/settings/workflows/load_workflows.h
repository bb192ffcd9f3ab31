#pragma once

#include <filesystem>
#include <vector>

#include "app/settings/workflows/workflow.h"

namespace vorn::workflows {

// Every workflow file (".yaml" or ".yml") in `dir` or below it, in the order the file system
// lists them. Files that do not read are logged and skipped; symbolic links are not followed;
// a directory that does not exist gives nothing.
std::vector<Workflow> load_workflows(const std::filesystem::path& dir);

}  // namespace vorn::workflows
