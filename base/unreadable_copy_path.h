#pragma once

#include <filesystem>

namespace base {

// A free name beside `file` for keeping a copy of it that did not read:
// "<file>.unreadable-<seconds since the epoch>", with "-<n>" added past an earlier copy.
std::filesystem::path unreadable_copy_path(const std::filesystem::path& file);

}  // namespace base
