#pragma once

#include <filesystem>
#include <string>

namespace vorn::workspace {

// The shell line that prints the welcome text kept in the private file at `path`, with its
// escapes interpreted. The path is one shell word, so no character in it runs anything.
std::string welcome_command(const std::filesystem::path& path);

}  // namespace vorn::workspace
