#pragma once

#include <chrono>
#include <filesystem>
#include <memory>

#include "app/settings/file_user_defaults.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "base/error.h"
#include "base/file_watcher.h"

namespace vorn::settings {

// Applies an edit of the user-defaults file made while the program runs (by hand, in an
// editor) to the live settings, on a watcher thread of its own. The program's own writes are
// not edits: they change nothing live.
class UserDefaultsWatcher {
 public:
  // A burst of writes (an editor saving) settles for this long before it is read.
  static constexpr std::chrono::milliseconds kSettle{200};

  // Watches the folder of `file`, made first when missing.
  static base::Result<std::unique_ptr<UserDefaultsWatcher>> start(
      std::shared_ptr<FileUserDefaults> store, const std::filesystem::path& file,
      watch::Sender<Settings> settings, std::chrono::milliseconds settle = kSettle);

  explicit UserDefaultsWatcher(std::unique_ptr<base::FileWatcher> watcher)
      : watcher_(std::move(watcher)) {}

 private:
  std::unique_ptr<base::FileWatcher> watcher_;
};

}  // namespace vorn::settings
