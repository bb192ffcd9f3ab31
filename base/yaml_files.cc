/*
 * Walks a directory tree and collects its YAML files, in whatever order the file system lists
 * them.
 */
#include "base/yaml_files.h"

#include <string>
#include <system_error>

#include "base/utf8.h"

namespace base::yaml {

std::vector<std::filesystem::path> yaml_files_under(const std::filesystem::path& dir,
                                                    spdlog::logger& log) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  std::filesystem::recursive_directory_iterator walk(
      dir, std::filesystem::directory_options::skip_permission_denied, error);
  // An error, at the start or midway, ends the walk quietly and keeps what was found so far.
  for (; !error && walk != std::filesystem::recursive_directory_iterator(); walk.increment(error)) {
    const std::filesystem::path& path = walk->path();
    const std::string name = path.filename().string();
    if (!base::is_valid_utf8(name)) continue;
    std::error_code status_error;
    // Looks at the entry itself, not at a link's target, so a link to a YAML file is not a regular
    // file here.
    const auto status = walk->symlink_status(status_error);
    if (status_error) {
      log.error("Failed to find metadata for path: \"{}\"; {}", path.string(),
                status_error.message());
      continue;
    }
    // The match is case-sensitive: "A.YAML" is left out.
    if (std::filesystem::is_regular_file(status) &&
        (name.ends_with(".yaml") || name.ends_with(".yml"))) {
      files.push_back(path);
    }
  }
  return files;
}

}  // namespace base::yaml
