/*
 * Asks SDL afresh on each call and keeps no state, so a changed set of monitors shows up in the
 * next answer. SDL's pixel rectangles become min and max corners divided by `scale`.
 */
#include "ui/platform/linux/desktop/sdl_displays.h"

namespace vuvodo::linux_platform {
namespace {

constexpr RectF kFallbackDisplay{{0, 0}, {1024, 768}};

// The right and bottom edges are excluded, so a point on the border of two adjacent displays
// belongs to one of them.
bool contains(const SDL_Rect& rect, int x, int y) {
  return x >= rect.x && x < rect.x + rect.w && y >= rect.y && y < rect.y + rect.h;
}

}  // namespace

size_t sdl_display_count() {
  const int count = SDL_GetNumVideoDisplays();
  return count > 0 ? static_cast<size_t>(count) : 0;
}

std::optional<RectF> sdl_display_bounds(size_t index, float scale) {
  SDL_Rect rect;
  if (index >= sdl_display_count() || SDL_GetDisplayBounds(static_cast<int>(index), &rect) != 0) {
    return std::nullopt;
  }
  return RectF{Vector2F{static_cast<float>(rect.x), static_cast<float>(rect.y)} * (1 / scale),
               Vector2F{static_cast<float>(rect.x + rect.w), static_cast<float>(rect.y + rect.h)} *
                   (1 / scale)};
}

RectF sdl_active_display_bounds(SDL_Window* key_window, float scale) {
  if (key_window != nullptr) {
    if (int index = SDL_GetWindowDisplayIndex(key_window); index >= 0) {
      if (auto bounds = sdl_display_bounds(static_cast<size_t>(index), scale)) return *bounds;
    }
  }
  int x = 0;
  int y = 0;
  // The pointer is in desktop pixels, so it is compared with SDL's unscaled rectangles; scaling
  // comes after the match.
  SDL_GetGlobalMouseState(&x, &y);
  for (size_t index = 0; index < sdl_display_count(); ++index) {
    SDL_Rect rect;
    if (SDL_GetDisplayBounds(static_cast<int>(index), &rect) == 0 && contains(rect, x, y)) {
      return *sdl_display_bounds(index, scale);
    }
  }
  return sdl_display_bounds(0, scale).value_or(kFallbackDisplay);
}

}  // namespace vuvodo::linux_platform
