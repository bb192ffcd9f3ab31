#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace vuvodo::linux_platform {

// The X server's time of the button press an SDL window-manager event carries (a wheel notch
// is not a press). SDL stamps its own button event with the time it read it, which on a busy
// loop can be long after the click.
std::optional<uint32_t> x11_button_press_time(const SDL_Event& event);

}  // namespace vuvodo::linux_platform
