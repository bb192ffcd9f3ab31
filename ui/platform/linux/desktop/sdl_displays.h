#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>

#include "ui/common/geometry.h"

namespace vuvodo::linux_platform {

// The displays SDL reports, by index, the primary one first, in desktop coordinates: pixels
// over `scale`, the points of a UI drawn at that scale.
size_t sdl_display_count();
std::optional<RectF> sdl_display_bounds(size_t index, float scale);
// The display of the key window when there is one, else the one under the mouse pointer, else
// the primary one.
RectF sdl_active_display_bounds(SDL_Window* key_window, float scale);

}  // namespace vuvodo::linux_platform
