#pragma once

#include <SDL.h>

namespace vuvodo::linux_platform {

// Shows the panel on every workspace: SDL sets above and skip-taskbar itself but has no sticky
// flag. Call before the window is first shown (the state is read when it is mapped); under a
// running window manager the request is also sent to the root window.
void make_sticky(SDL_Window* window);

}  // namespace vuvodo::linux_platform
