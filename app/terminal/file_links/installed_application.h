#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/terminal/file_links/editor.h"

namespace vorn::file_links {

// The editor's application when one of its desktop entries is installed and its program is
// found; none otherwise, or when the program's path is not UTF-8.
std::optional<ApplicationInfo> installed_application(Editor editor);

// The desktop entry id of the application the desktop would open the file with.
std::optional<std::string> default_application_for_file(const std::filesystem::path& path);

}  // namespace vorn::file_links
