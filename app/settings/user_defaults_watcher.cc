/*
 * Carries outside edits of the preferences file into the live settings. Events from a folder
 * watcher are filtered by path and then by the store's count of outside changes; what passes is
 * overlaid on the settings through the watch channel.
 */
#include "app/settings/user_defaults_watcher.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "app/settings/read_user_defaults.h"
#include "base/logging.h"
#include "base/private_files.h"

namespace vorn::settings {

base::Result<std::unique_ptr<UserDefaultsWatcher>> UserDefaultsWatcher::start(
    std::shared_ptr<FileUserDefaults> store, const std::filesystem::path& file,
    watch::Sender<Settings> settings, std::chrono::milliseconds settle) {
  const std::filesystem::path folder = file.parent_path();
  if (auto made = base::create_private_directory(folder); !made) {
    return tl::unexpected(std::move(made.error()));
  }
  // The edits seen so far, read on the watcher's thread only.
  auto seen = std::make_shared<std::uint64_t>(store->outside_changes());
  auto watcher = base::FileWatcher::create(
      settle, "UserDefaults events",
      [store = std::move(store), file, settings = std::move(settings),
       seen](base::FileEvent event) {
        // A rescan counts as naming the file, whatever paths it carries.
        const bool names_file =
            event.kind == base::FileEvent::Kind::kRescan ||
            std::find(event.paths.begin(), event.paths.end(), file) != event.paths.end();
        if (!names_file) return;
        const std::uint64_t changes = store->outside_changes();
        // An event that leaves the count as it was brings no outside edit, so nothing is published
        // to subscribers.
        if (changes == *seen) return;
        *seen = changes;
        base::logger("vorn::settings")->info("Applying the edited user defaults");
        IgnoredValues ignored;
        // `update` runs the callback before it returns, so `ignored` is filled by the time it is
        // reported, outside the channel's lock.
        settings.update([&](Settings& next) { ignored = overlay_stored_values(next, *store); });
        store->tell_ignored(ignored);
      });
  if (!watcher) return tl::unexpected(std::move(watcher.error()));
  if (auto watched = (*watcher)->watch_recursive(folder); !watched) {
    return tl::unexpected(std::move(watched.error()));
  }
  return std::make_unique<UserDefaultsWatcher>(std::move(*watcher));
}

}  // namespace vorn::settings
