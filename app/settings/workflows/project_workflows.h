#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "app/settings/workflows/workflow.h"

namespace vorn::workflows {

// The user id that owns `path`, or none when it cannot be read.
using OwnerOf = std::function<std::optional<uid_t>(const std::filesystem::path& path)>;
std::optional<uid_t> file_owner(const std::filesystem::path& path);

// A repository's workflow file larger than this is skipped: it is outside input.
inline constexpr std::size_t kMaxProjectWorkflowBytes = 256 * 1024;
// And one nested deeper than this; a workflow itself needs three levels.
inline constexpr std::size_t kMaxProjectWorkflowDepth = 32;

// The workflows kept in `<working tree>/.vorn/workflows` of the git repository containing `dir`:
// none outside a repository or in a bare one. A cloned repository is outside input, so one whose
// working tree another user owns is refused (none). Blocking: run it off the main thread.
std::optional<std::vector<Workflow>> load_project_workflows(const std::filesystem::path& dir,
                                                            const OwnerOf& owner_of = file_owner,
                                                            uid_t current_user = getuid());


}  // namespace vorn::workflows
