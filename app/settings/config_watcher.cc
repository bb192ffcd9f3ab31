/*
 * Keeps two copies of the user's configuration in step with the files on disk. A background thread
 * collects file events in a queue, sorts them into kinds and passes each kind to `dispatch`, which
 * reloads from disk, updates the settings and the shared copy, and sends a notice. The mutex
 * guards the queue and the stop flag, and is released while files are reloaded.
 */
#include "app/settings/config_watcher.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "app/settings/workflows/load_workflows.h"
#include "base/file_watcher.h"
#include "base/logging.h"
#include "base/thread_name.h"

namespace vorn::settings {
namespace {

using user_config::VornConfigWatcherEvent;

spdlog::logger& config_log() {
  static const auto logger = base::logger("vorn::user_config");
  return *logger;
}

// The fields an event reloads; the others stay empty and untouched.
struct Reloaded {
  // Empty means not reloaded. A folder that was read and held nothing gives an empty list instead,
  // which does replace the old one.
  std::optional<std::vector<launch_config::LaunchConfig>> launch_configs;
  std::optional<theme::VornThemeConfig> theme_config;
  std::optional<std::vector<workflows::Workflow>> local_workflows;

  // Copies rather than moves, because `dispatch` stores the same result twice.
  void store_in(user_config::VornConfig& config) const {
    if (local_workflows) config.local_workflows = *local_workflows;
    if (theme_config) config.theme_config = *theme_config;
    if (launch_configs) config.launch_configs = *launch_configs;
  }
};

// `AllUpdate` passes the three tests below and fills every field; a single kind fills its own.
Reloaded reload(const user_config::ConfigPaths& paths, VornConfigWatcherEvent event) {
  Reloaded fresh;
  if (event == VornConfigWatcherEvent::AllUpdate || event == VornConfigWatcherEvent::ThemesUpdate) {
    fresh.theme_config = user_config::load_theme_configs(paths.themes);
  }
  if (event == VornConfigWatcherEvent::AllUpdate ||
      event == VornConfigWatcherEvent::LocalWorkflowsUpdate) {
    fresh.local_workflows = workflows::load_workflows(paths.workflows);
  }
  if (event == VornConfigWatcherEvent::AllUpdate ||
      event == VornConfigWatcherEvent::LaunchConfigsUpdate) {
    fresh.launch_configs = user_config::load_launch_configs(paths.launch_configs);
  }
  return fresh;
}

}  // namespace

void dispatch(const user_config::ConfigPaths& paths, const ConfigUpdateSender& updates,
              SharedVornConfig& shared, const watch::Sender<Settings>& settings,
              VornConfigWatcherEvent event) {
  const auto update_type = user_config::update_type_of(event);
  // An event with no update type stops here, before files are read or a notice is sent.
  if (!update_type) return;
  switch (event) {
    case VornConfigWatcherEvent::ThemesUpdate:
      config_log().info("Received ThemesUpdate VornConfigEvent");
      break;
    case VornConfigWatcherEvent::LocalWorkflowsUpdate:
      config_log().info("Received LocalWorkflowsUpdate VornConfigEvent");
      break;
    case VornConfigWatcherEvent::LaunchConfigsUpdate:
      config_log().info("Received LaunchConfigsUpdate VornConfigEvent");
      break;
    default:
      break;
  }
  // Read once, before either copy changes, so both receive the same data and the lock on `shared`
  // is not held during disk reads.
  const Reloaded fresh = reload(paths, event);
  settings.update([&](Settings& next) {
    fresh.store_in(next.vorn_config);
    // An edit of the current custom theme's file shows at once.
    if (fresh.theme_config && next.theme_kind.variant() == theme::ThemeKind::Custom &&
        fresh.theme_config->entries().contains(next.theme_kind)) {
      // Not reached when the reloaded themes lack the current one, so a deleted theme file leaves
      // the shown theme as it is.
      next.replace_theme(fresh.theme_config->theme(next.theme_kind));
    }
  });
  {
    std::unique_lock lock(shared.mutex);
    fresh.store_in(shared.config);
  }
  // A failed send is just logged; both copies keep the new configuration.
  if (!updates.send(*update_type)) {
    config_log().warn("Failed to send value to vorn config updates sender {}", "closed");
  }
}

VornConfigWatcher::VornConfigWatcher(user_config::ConfigPaths paths,
                                     std::chrono::milliseconds delay,
                                     std::chrono::milliseconds retry_every,
                                     ConfigUpdateSender updates,
                                     std::shared_ptr<SharedVornConfig> shared,
                                     watch::Sender<Settings> settings)
    : thread_([this, paths = std::move(paths), delay, retry_every, updates = std::move(updates),
               shared = std::move(shared), settings = std::move(settings)]() mutable {
        // The thread uses the mutex, the condition and the stop flag at once, so `thread_` must
        // stay declared after them.
        run(std::move(paths), delay, retry_every, std::move(updates), std::move(shared),
            std::move(settings));
      }) {}

VornConfigWatcher::~VornConfigWatcher() {
  {
    // Setting the flag under the mutex keeps the change from falling between the thread's check
    // and its wait, where the wake-up would be lost.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void VornConfigWatcher::run(user_config::ConfigPaths paths, std::chrono::milliseconds delay,
                            std::chrono::milliseconds retry_every, ConfigUpdateSender updates,
                            std::shared_ptr<SharedVornConfig> shared,
                            watch::Sender<Settings> settings) {
  base::set_thread_name("VornConfig watcher");
  std::deque<base::FileEvent> queue;
  auto watcher = base::FileWatcher::create(delay, "VornConfig events", [&](base::FileEvent event) {
    {
      std::lock_guard lock(mutex_);
      queue.push_back(std::move(event));
    }
    wake_.notify_all();
  });
  // The thread ends here, before the first full load; the destructor can still join it.
  if (!watcher) {
    config_log().error("Should be able to create watcher {}", watcher.error().to_string());
    return;
  }
  std::unique_lock lock(mutex_);
  while (!(*watcher)->watch_recursive(paths.config_dir)) {
    // The wait frees the mutex and gives false on a timeout, which leads to another try. On a
    // stop, the return releases the lock first, then destroys the file watcher, then the queue its
    // callback uses.
    if (wake_.wait_for(lock, retry_every, [&] { return stopping_; })) return;
  }
  config_log().info("Starting the VornConfig watcher.");
  lock.unlock();
  // The watch is already in place, so a file changed during this load queues an event and is
  // reloaded afterwards.
  dispatch(paths, updates, *shared, settings, VornConfigWatcherEvent::AllUpdate);
  lock.lock();
  while (true) {
    wake_.wait(lock, [&] { return stopping_ || !queue.empty(); });
    if (stopping_) break;
    // Many files dropped at once come as many events: each kind they touch is reloaded and
    // published once for all of them, not once per file.
    std::vector<VornConfigWatcherEvent> kinds;
    for (const base::FileEvent& event : queue) {
      const VornConfigWatcherEvent kind = user_config::classify_event(paths, event);
      // Kinds keep the order of their first event: themes, themes, workflows gives two reloads,
      // themes first.
      if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) kinds.push_back(kind);
    }
    // Cleared under the same lock that covered the loop above, so an event arriving during the
    // reloads stays queued for the next round.
    queue.clear();
    lock.unlock();
    for (const VornConfigWatcherEvent kind : kinds)
      dispatch(paths, updates, *shared, settings, kind);
    lock.lock();
  }
  // The file callback takes this mutex too; holding it while the file watcher stops could leave
  // both waiting for each other.
  lock.unlock();
  // The file watcher's thread may still be delivering; it stops before `queue` goes.
  watcher->reset();
}

StartedVornConfigWatcher start_vorn_config_watcher(std::shared_ptr<SharedVornConfig> shared,
                                                   watch::Sender<Settings> settings) {
  auto [sender, subscriber] =
      base::make_broadcast<user_config::VornConfigUpdateType>(10, base::Overflow::kDropOldest);
  // The first duration goes to the file watcher, the second is the pause between looks for a
  // missing directory. The thread is running once this returns.
  auto watcher = std::make_unique<VornConfigWatcher>(
      user_config::CONFIG_PATHS(), user_config::VORN_CONFIG_WATCHER_DELAY(),
      VornConfigWatcher::kRetryEvery, std::move(sender), std::move(shared), std::move(settings));
  return {std::move(watcher), std::move(subscriber)};
}

}  // namespace vorn::settings
