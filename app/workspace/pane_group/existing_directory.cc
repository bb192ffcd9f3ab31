/*
 * Checks a path against the file system, using the non-throwing overload so that a failed lookup
 * gives none.
 */
#include "app/workspace/pane_group/existing_directory.h"

#include <system_error>

namespace vorn::pane_group {

std::optional<std::filesystem::path> existing_directory(const std::filesystem::path& path) {
  std::error_code error;
  if (path.empty() || !std::filesystem::is_directory(path, error)) return std::nullopt;
  return path;
}

}  // namespace vorn::pane_group
