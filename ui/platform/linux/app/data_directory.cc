/*
 * Picks the data home from the environment, then creates the application's directory below it one
 * path component at a time.
 */
#include "ui/platform/linux/app/data_directory.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace vuvodo::linux_platform {
namespace {

std::filesystem::path data_home() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid and ignored.
  if (xdg != nullptr && xdg[0] == '/') {
    return xdg;
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home != nullptr ? home : "/") / ".local" / "share";
}

}  // namespace

base::Result<std::filesystem::path> user_application_data_directory() {
  std::filesystem::path dir = data_home() / "vorn";
  std::filesystem::path partial;
  // Each prefix is made in turn, starting at the root; EEXIST just means that level is already
  // there.
  for (const auto& part : dir) {
    partial /= part;
    if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
      return base::make_error("Error creating path " + partial.string() + ": " +
                              std::strerror(errno));
    }
  }
  // mkdir also reports EEXIST for a regular file, so the type of the last component needs its own
  // check.
  if (!std::filesystem::is_directory(dir)) {
    return base::make_error("Error creating path " + dir.string() + ": not a directory");
  }
  return dir;
}

}  // namespace vuvodo::linux_platform
