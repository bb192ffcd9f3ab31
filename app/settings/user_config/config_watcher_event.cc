/*
 * Turns a file change into the reload it calls for, and that into the update type told to
 * listeners. Classification needs only the event and the paths passed in, while the debounce delay
 * is parsed from text and kept for the process.
 */
#include "app/settings/user_config/config_watcher_event.h"

#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/logging.h"
#include "base/utf8.h"

namespace vorn::user_config {
namespace {

constexpr std::chrono::milliseconds kDefaultDelay{10000};

// True when `dir` is used up before a component differs. `themes-old` is therefore not under
// `themes`, though the text begins alike, while `themes` itself is.
bool is_under(const std::filesystem::path& path, const std::filesystem::path& dir) {
  auto [dir_end, rest] = std::mismatch(dir.begin(), dir.end(), path.begin(), path.end());
  return dir_end == dir.end();
}

}  // namespace

VornConfigWatcherEvent classify_event(const ConfigPaths& paths, const base::FileEvent& event) {
  using Kind = base::FileEvent::Kind;
  if (event.kind == Kind::kRescan) return VornConfigWatcherEvent::NoUpdate;
  // Logged but not dropped: an error that names a path goes on to be classified like any other
  // change, so one under `workflows` still reloads them.
  if (event.kind == Kind::kError) {
    static const auto logger = base::logger("vorn::user_config");
    logger->error("VornConfigEvent::Error: {} {}", event.error.value_or(""),
                  event.paths.empty() ? std::string("None") : event.paths.front().string());
  }
  if (event.paths.empty()) return VornConfigWatcherEvent::NoUpdate;
  const std::filesystem::path& path = event.paths.front();
  if (is_under(path, paths.themes)) return VornConfigWatcherEvent::ThemesUpdate;
  if (is_under(path, paths.workflows)) return VornConfigWatcherEvent::LocalWorkflowsUpdate;
  if (is_under(path, paths.launch_configs)) return VornConfigWatcherEvent::LaunchConfigsUpdate;
  return VornConfigWatcherEvent::NoUpdate;
}

std::optional<VornConfigUpdateType> update_type_of(VornConfigWatcherEvent event) {
  switch (event) {
    case VornConfigWatcherEvent::NoUpdate:
      return std::nullopt;
    case VornConfigWatcherEvent::AllUpdate:
      return VornConfigUpdateType::All;
    case VornConfigWatcherEvent::ThemesUpdate:
      return VornConfigUpdateType::Themes;
    case VornConfigWatcherEvent::LocalWorkflowsUpdate:
      return VornConfigUpdateType::LocalWorkflows;
    case VornConfigWatcherEvent::LaunchConfigsUpdate:
      return VornConfigUpdateType::LaunchConfigs;
  }
  return std::nullopt;
}

std::chrono::milliseconds parse_watcher_delay(std::optional<std::string_view> value) {
  if (!value || !base::is_valid_utf8(*value)) return kDefaultDelay;
  std::string_view digits = *value;
  // `from_chars` takes no plus sign, so one is removed here; a second one fails the digit check
  // below, as do a minus and a space.
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return kDefaultDelay;
  }
  std::uint32_t millis = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), millis);
  // Digits alone can still overflow: 4294967296 doesn't fit 32 bits and gives the default.
  if (error != std::errc() || end != digits.data() + digits.size()) return kDefaultDelay;
  return std::chrono::milliseconds(millis);
}

std::chrono::milliseconds VORN_CONFIG_WATCHER_DELAY() {
  static const std::chrono::milliseconds delay = [] {
    const char* value = getenv("VORN_CONFIG_WATCHER_DELAY_MS");
    return parse_watcher_delay(value == nullptr ? std::nullopt
                                                : std::optional<std::string_view>(value));
  }();
  return delay;
}

}  // namespace vorn::user_config
