#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "app/settings/user_config/config_paths.h"
#include "base/file_watcher.h"

namespace vorn::user_config {

// What one change of the configuration directory asks to reload.
enum class VornConfigWatcherEvent {
  NoUpdate = 0,
  AllUpdate = 1,  // themes, workflows and launch configurations
  ThemesUpdate = 2,
  LocalWorkflowsUpdate = 3,
  LaunchConfigsUpdate = 4,
};

// What the listeners are told after a reload.
enum class VornConfigUpdateType { All = 0, Themes = 1, LocalWorkflows = 2, LaunchConfigs = 3 };

// Classified by the event's first path (a move by its old one), whole components compared.
VornConfigWatcherEvent classify_event(const ConfigPaths& paths, const base::FileEvent& event);

std::optional<VornConfigUpdateType> update_type_of(VornConfigWatcherEvent event);

// The debounce delay from a `VORN_CONFIG_WATCHER_DELAY_MS` value: decimal digits, at most one
// leading "+", up to 4294967295; anything else, or no value, gives 10 seconds.
std::chrono::milliseconds parse_watcher_delay(std::optional<std::string_view> value);
// Read from the environment on first use and kept.
std::chrono::milliseconds VORN_CONFIG_WATCHER_DELAY();

}  // namespace vorn::user_config
