#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include "app/settings/settings.h"
#include "app/settings/user_config/config_paths.h"
#include "app/settings/user_config/config_watcher_event.h"
#include "app/settings/user_config/vorn_config.h"
#include "app/settings/watch/channel.h"
#include "base/broadcast.h"

namespace vorn::settings {

// The copy of the configuration the workspace reads when told of a change.
struct SharedVornConfig {
  std::shared_mutex mutex;
  user_config::VornConfig config;
};

using ConfigUpdateSender = base::BroadcastSender<user_config::VornConfigUpdateType>;

// Reloads what `event` names, publishes it in the settings, then stores it in `shared`, then
// tells the listeners; a listener therefore finds both copies already changed.
void dispatch(const user_config::ConfigPaths& paths, const ConfigUpdateSender& updates,
              SharedVornConfig& shared, const watch::Sender<Settings>& settings,
              user_config::VornConfigWatcherEvent event);

// The thread "VornConfig watcher": watches the configuration directory (retrying every
// `retry_every` until it exists), reloads everything once, then each kind that changes.
class VornConfigWatcher {
 public:
  VornConfigWatcher(user_config::ConfigPaths paths, std::chrono::milliseconds delay,
                    std::chrono::milliseconds retry_every, ConfigUpdateSender updates,
                    std::shared_ptr<SharedVornConfig> shared, watch::Sender<Settings> settings);
  // Stops the thread and waits for it.
  ~VornConfigWatcher();
  VornConfigWatcher(const VornConfigWatcher&) = delete;
  VornConfigWatcher& operator=(const VornConfigWatcher&) = delete;

  // A missing folder is looked for again each second: a new user's first saved launch
  // configuration creates it, and should show at once. A failed look is one failed
  // inotify_add_watch call.
  static constexpr std::chrono::seconds kRetryEvery{1};

 private:
  void run(user_config::ConfigPaths paths, std::chrono::milliseconds delay,
           std::chrono::milliseconds retry_every, ConfigUpdateSender updates,
           std::shared_ptr<SharedVornConfig> shared, watch::Sender<Settings> settings);

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::thread thread_;
};

// What start-up keeps: the running watcher and the side listeners subscribe to.
struct StartedVornConfigWatcher {
  std::unique_ptr<VornConfigWatcher> watcher;
  base::BroadcastSubscriber<user_config::VornConfigUpdateType> updates;
};

// Watches the process's configuration directory with the delay from the environment. The
// update broadcast holds ten notices and drops the oldest, so the watcher never waits on it.
StartedVornConfigWatcher start_vorn_config_watcher(std::shared_ptr<SharedVornConfig> shared,
                                                   watch::Sender<Settings> settings);

}  // namespace vorn::settings
