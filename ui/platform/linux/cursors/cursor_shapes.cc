#include "ui/platform/linux/cursors/cursor_shapes.h"

#include <SDL.h>

#include "base/logging.h"

namespace vuvodo::linux_platform {
namespace {

// In the order of `Cursor`. X has no open hand among SDL's shapes; the move cursor is the one
// that says "drag me".
constexpr std::array<SDL_SystemCursor, 8> kSystemCursors = {
    SDL_SYSTEM_CURSOR_ARROW,   SDL_SYSTEM_CURSOR_IBEAM, SDL_SYSTEM_CURSOR_CROSSHAIR,
    SDL_SYSTEM_CURSOR_SIZEALL, SDL_SYSTEM_CURSOR_NO,    SDL_SYSTEM_CURSOR_HAND,
    SDL_SYSTEM_CURSOR_SIZEWE,  SDL_SYSTEM_CURSOR_SIZENS,
};

}  // namespace

CursorShapes::~CursorShapes() {
  for (SDL_Cursor* shape : shapes_) {
    if (shape != nullptr) {
      SDL_FreeCursor(shape);
    }
  }
}

SDL_Cursor* CursorShapes::shape(Cursor cursor) {
  auto index = static_cast<std::size_t>(cursor);
  if (shapes_[index] == nullptr) {
    shapes_[index] = SDL_CreateSystemCursor(kSystemCursors[index]);
    if (shapes_[index] == nullptr) {
      base::logger("vuvodo::platform")->warn("no system cursor {}: {}", index, SDL_GetError());
    }
  }
  return shapes_[index];
}

void CursorShapes::set(Cursor cursor) {
  if (SDL_Cursor* shape = this->shape(cursor)) {
    SDL_SetCursor(shape);
  }
}

}  // namespace vuvodo::linux_platform
