#include "app/terminal/file_links/file_link.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>

#include "app/terminal/file_links/installed_application.h"
#include "base/detached_process.h"
#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::file_links {
namespace {

namespace fs = std::filesystem;

enum class LinkTarget { File, Directory, Missing, Executable, Launcher };

std::string lower_extension(const fs::path& path) {
  std::string extension = path.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

// Files that a desktop would run rather than show.
bool is_launcher_name(const fs::path& path) {
  const std::string extension = lower_extension(path);
  return extension == ".desktop" || extension == ".appimage";
}

// Any program can print a path, so only what is safe to show gets through: an absolute path of
// a directory, or of a regular file that is neither executable nor a launcher (by its own name
// or by the name a symbolic link leads to).
LinkTarget classify(const fs::path& path) {
  struct stat info {};
  if (!path.is_absolute() || ::stat(path.c_str(), &info) != 0 ||
      !(S_ISDIR(info.st_mode) || S_ISREG(info.st_mode))) {
    return LinkTarget::Missing;
  }
  if (S_ISDIR(info.st_mode)) {
    return LinkTarget::Directory;
  }
  if ((info.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH)) != 0) {
    return LinkTarget::Executable;
  }
  std::error_code error;
  const fs::path target = fs::canonical(path, error);
  if (error) {
    return LinkTarget::Missing;
  }
  if (is_launcher_name(path) || is_launcher_name(target)) {
    return LinkTarget::Launcher;
  }
  return LinkTarget::File;
}

bool is_existing(const fs::path& path, bool has_position) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return fs::is_regular_file(status) || (!has_position && fs::is_directory(status));
}

bool launch(Editor editor, const ApplicationInfo& application,
            std::optional<LineAndColumn> position, const fs::path& path) {
  const std::string& text = path.native();
  // An editor given a repaired name would open some other file.
  if (!base::is_valid_utf8(text)) {
    return false;
  }
  EditorCommand command = editor_command(editor, position, text);
  std::optional<fs::path> program = executable_command(command.executable, application);
  if (!program) {
    return false;
  }
  std::vector<std::string> argv{program->string()};
  argv.insert(argv.end(), command.arguments.begin(), command.arguments.end());
  auto log = base::logger("vorn::util");
  if (auto started = base::spawn_detached(argv); !started) {
    log->error("Error launching {} {}", editor, started.error().to_string());
    return false;
  }
  log->info("Successfully launched {}.", editor);
  return true;
}

}  // namespace

std::optional<FilePathType> FilePathType::from_cleaned_path(const CleanedPath& cleaned,
                                                            std::string_view working_directory) {
  // Only ever under the session's directory: a relative path looked up under the
  // application's own directory would name a file of ours, not of the session's.
  const fs::path joined = fs::path(working_directory) / cleaned.path;
  if (joined.is_absolute() && is_existing(joined, cleaned.line_and_column.has_value())) {
    return FilePathType{std::string(working_directory)};
  }
  return std::nullopt;
}

fs::path FileLink::absolute_path() const {
  if (working_directory) {
    return fs::path(*working_directory) / path;
  }
  return fs::path(path);
}

bool open_in_editor(Editor editor, std::optional<LineAndColumn> position, const fs::path& path) {
  std::optional<ApplicationInfo> application = installed_application(editor);
  return application && launch(editor, *application, position, path);
}

base::Result<void> open_file_path_with_line_and_col(std::optional<LineAndColumn> position,
                                                    std::optional<Editor> chosen,
                                                    const fs::path& path,
                                                    const DefaultFileHandler& open_with_default) {
  switch (classify(path)) {
    case LinkTarget::Missing:
      base::logger("vorn::util")->info("Not opening a link that is no readable file or folder");
      return base::make_error("it is no readable file or folder");
    case LinkTarget::Executable:
      base::logger("vorn::util")->info("Not opening an executable file");
      return base::make_error("it is an executable file, and a link never runs a program");
    case LinkTarget::Launcher:
      base::logger("vorn::util")->info("Not opening a launcher");
      return base::make_error("it is a launcher, and a link never runs a program");
    case LinkTarget::Directory:
      open_with_default(path);
      return {};
    case LinkTarget::File:
      break;
  }
  std::optional<ApplicationInfo> chosen_application;
  if (chosen) {
    chosen_application = installed_application(*chosen);
  }
  if (chosen_application) {
    // A chosen editor that fails to start falls back to the default handling only.
    if (!launch(*chosen, *chosen_application, position, path)) {
      open_with_default(path);
    }
    return {};
  }
  if (std::optional<std::string> id = default_application_for_file(path)) {
    if (std::optional<Editor> editor = editor_from_identifier(*id);
        editor && open_in_editor(*editor, position, path)) {
      return {};
    }
  }
  open_with_default(path);
  return {};
}

}  // namespace vorn::file_links
