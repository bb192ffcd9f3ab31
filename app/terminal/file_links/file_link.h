#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/terminal/file_links/editor.h"
#include "base/error.h"

namespace vorn::file_links {

// A path as the terminal's link detection found it, with the position split off it.
struct CleanedPath {
  std::string path;
  std::optional<LineAndColumn> line_and_column;
};

// The verdict on a found path that exists: the working directory it was found under.
struct FilePathType {
  std::string working_directory;

  // None unless the path, joined to `working_directory` (an absolute path stays as it is),
  // names an existing regular file, or an existing directory while it carries no position.
  static std::optional<FilePathType> from_cleaned_path(const CleanedPath& cleaned,
                                                       std::string_view working_directory);
};

// A file link as the terminal view holds it.
struct FileLink {
  std::string path;
  std::optional<std::string> working_directory;
  std::optional<LineAndColumn> line_and_column;

  // Joined to the working directory when there is one; an absolute path stays as it is.
  std::filesystem::path absolute_path() const;
};

// Hands a path to the desktop's default handling, without a position.
using DefaultFileHandler = std::function<void(const std::filesystem::path&)>;

// Starts the editor on `path` at the position, detached; false when it is not installed, has no
// program or could not be started.
bool open_in_editor(Editor editor, std::optional<LineAndColumn> position,
                    const std::filesystem::path& path);

// Opens a file found in terminal output: in the chosen editor when installed, else in the
// desktop's default application when that is a known editor, else through the default
// handling. The path must be absolute (resolved under its session's directory): anything else,
// and files that would be run rather than read (executables, `.desktop` launchers, AppImages),
// are refused with the reason, said so that it ends a sentence. Directories go to the default
// handling, which shows them in the file manager.
base::Result<void> open_file_path_with_line_and_col(std::optional<LineAndColumn> position,
                                                    std::optional<Editor> chosen,
                                                    const std::filesystem::path& path,
                                                    const DefaultFileHandler& open_with_default);

}  // namespace vorn::file_links
