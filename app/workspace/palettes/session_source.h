#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

namespace vorn::session_management {

// The focused session (pane id, pane group id, window id) when the navigation palette last
// opened; every change reloads the palette's sessions.
struct SessionSource {
  using Event = int;
  std::optional<std::tuple<uint64_t, uint64_t, uint64_t>> focused;
};

}  // namespace vorn::session_management
