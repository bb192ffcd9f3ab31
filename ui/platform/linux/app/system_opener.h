#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vuvodo::linux_platform {

// Hands URLs and files to the desktop through `xdg-open`, run with an argv (never a shell) and
// reaped off the main thread.
class SystemOpener {
 public:
  explicit SystemOpener(std::string program = "xdg-open") : program_(std::move(program)) {}

  // Only http, https and mailto URLs are opened: any other scheme could start a program.
  base::Result<void> open_url(std::string_view url) const;
  // Expands a leading "~/"; refuses files that would be run rather than opened (executables,
  // `.desktop` launchers) and paths that are not UTF-8 or do not exist.
  base::Result<void> open_file_path(std::string_view path) const;

 private:
  base::Result<void> spawn(const std::string& argument) const;

  std::string program_;
};

}  // namespace vuvodo::linux_platform
