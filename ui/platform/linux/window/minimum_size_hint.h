#pragma once

#include <SDL.h>

#include "ui/common/geometry.h"

namespace vuvodo::linux_platform {

// Tells the window manager the smallest size the user may resize `window` to, in pixels. Only
// the hint: SDL's own call also asks for the window's size and place again, which undoes the
// window manager's fitting of a new window to the screen.
void set_minimum_size_hint(SDL_Window* window, Vector2I minimum);

}  // namespace vuvodo::linux_platform
