#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/platform/delegate.h"

namespace vuvodo::linux_platform {

// Hands URLs and files to the desktop through `xdg-open`, run with an argv (never a shell) and
// reaped off the main thread.
class SystemOpener {
 public:
  // Takes a task from the reaping thread to the main thread; callable from any thread.
  using PostToMain = base::UniqueFunction<void(base::UniqueFunction<void()>)>;

  explicit SystemOpener(PostToMain post_to_main, std::string program = "xdg-open");
  // A failure reaped after this is dropped.
  ~SystemOpener();
  SystemOpener(const SystemOpener&) = delete;
  SystemOpener& operator=(const SystemOpener&) = delete;

  // Only http, https and mailto URLs are opened: any other scheme could start a program. An
  // error when the opener cannot be started; `on_late_failure` (when set) runs, through
  // `post_to_main`, when it started but ended with a failure (e.g. nothing handles the URL).
  base::Result<void> open_url(std::string_view url,
                              platform::LateOpenFailure on_late_failure) const;
  // Expands a leading "~/"; refuses files that would be run rather than opened (executables,
  // `.desktop` launchers) and paths that are not UTF-8 or do not exist.
  base::Result<void> open_file_path(std::string_view path,
                                    platform::LateOpenFailure on_late_failure) const;

 private:
  struct Reports;

  base::Result<void> spawn(const std::string& argument,
                           platform::LateOpenFailure on_late_failure) const;

  std::string program_;
  // Shared with the reaping threads, which outlive the opener when xdg-open waits for the
  // program it started.
  std::shared_ptr<Reports> reports_;
};

}  // namespace vuvodo::linux_platform
