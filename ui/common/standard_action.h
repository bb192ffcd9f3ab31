#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string_view>

namespace vuvodo {

// The platform's standard application and window commands. The number of each is the tag of
// its menu item.
enum class StandardAction : uint8_t {
  Close = 0,
  Hide = 1,
  HideOtherApps = 2,
  ShowAllApps = 3,
  Quit = 4,
  Zoom = 5,
  Minimize = 6,
  BringAllToFront = 7,
  ToggleFullScreen = 8,
};

std::string_view standard_action_name(StandardAction action);

}  // namespace vuvodo

template <>
struct fmt::formatter<vuvodo::StandardAction> : fmt::formatter<std::string_view> {
  auto format(vuvodo::StandardAction action, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(vuvodo::standard_action_name(action), ctx);
  }
};
