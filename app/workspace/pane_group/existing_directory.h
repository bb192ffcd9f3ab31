#pragma once

#include <filesystem>
#include <optional>

namespace vorn::pane_group {

// The path when it names an existing directory; none otherwise, so that the shell starts in
// the default one. A path from a hook or a saved layout is used only this way.
std::optional<std::filesystem::path> existing_directory(const std::filesystem::path& path);

}  // namespace vorn::pane_group
