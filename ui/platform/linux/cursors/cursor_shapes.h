#pragma once

#include <array>
#include <cstddef>

#include "ui/platform/cursor.h"

struct SDL_Cursor;

namespace vuvodo::linux_platform {

// The desktop's pointer shapes, created on first use and kept for the run. Needs SDL's video
// subsystem.
class CursorShapes {
 public:
  CursorShapes() = default;
  ~CursorShapes();
  CursorShapes(const CursorShapes&) = delete;
  CursorShapes& operator=(const CursorShapes&) = delete;

  // Makes `cursor` the pointer over our windows.
  void set(Cursor cursor);
  // The system cursor that stands for `cursor`, created when first asked for.
  SDL_Cursor* shape(Cursor cursor);

 private:
  std::array<SDL_Cursor*, 8> shapes_{};
};

}  // namespace vuvodo::linux_platform
