/*
 * Picks an unused file name from the current time in seconds, without creating anything.
 */
#include "base/unreadable_copy_path.h"

#include <fmt/format.h>

#include <chrono>
#include <system_error>

namespace base {

std::filesystem::path unreadable_copy_path(const std::filesystem::path& file) {
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
  std::filesystem::path copy = file;
  copy += fmt::format(".unreadable-{}", stamp);
  std::error_code error;
  // Never over an earlier copy.
  for (int n = 1; std::filesystem::exists(copy, error); ++n) {
    // Starts again from `file` so that suffixes do not pile up: a second copy within the same
    // second ends in "-1".
    copy = file;
    copy += fmt::format(".unreadable-{}-{}", stamp, n);
  }
  return copy;
}

}  // namespace base
