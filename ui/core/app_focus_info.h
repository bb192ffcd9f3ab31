#pragma once

#include <chrono>

namespace vuvodo {

// The application's focus time on the current local day, for the daily focus telemetry.
struct AppFocusInfo {
  explicit AppFocusInfo(std::chrono::system_clock::time_point now)
      : last_recorded(now), last_focus_gained(now) {}

  std::chrono::system_clock::duration focus_time_today{};
  std::chrono::system_clock::time_point last_recorded;
  std::chrono::system_clock::time_point last_focus_gained;
};

}  // namespace vuvodo
