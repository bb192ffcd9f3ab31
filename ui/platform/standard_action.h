#pragma once

#include <cstdint>

namespace vuvodo {

// The platform's standard application and window commands; the number is the menu item's tag.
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

}  // namespace vuvodo
