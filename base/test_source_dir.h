#pragma once

#include <filesystem>
#include <system_error>

#include "base/fatal.h"

namespace base {

// For tests: the checkout whose goldens and fixtures they read, found above the running test
// program (every build folder lives inside its checkout). No path is compiled in, so checkouts
// in other folders share the compiler cache's objects.
inline std::filesystem::path test_source_dir() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe", error);
  for (dir = dir.parent_path(); !error && dir.has_relative_path(); dir = dir.parent_path()) {
    if (std::filesystem::exists(dir / "CMakePresets.json", error)) return dir;
  }
  fatal("no checkout holds the running test program, so its test data cannot be found");
}

}  // namespace base
