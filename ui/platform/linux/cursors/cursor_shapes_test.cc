/*
 * Asks for each cursor shape on a virtual display and checks that SDL makes it current and that no
 * two share a system cursor.
 */
#include "ui/platform/linux/cursors/cursor_shapes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <set>

#include "ui/platform/linux/testing/xvfb_display.h"

namespace vuvodo::linux_platform {
namespace {

TEST(CursorShapes, EachShapeIsASystemCursorOfItsOwn) {
  testing::XvfbDisplay xvfb;
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  ::setenv("DISPLAY", xvfb.name().c_str(), 1);
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // This scope frees the shapes before SDL_Quit, as their destructor calls SDL.
    CursorShapes shapes;
    std::set<SDL_Cursor*> distinct;
    for (Cursor cursor : {Cursor::Arrow, Cursor::IBeam, Cursor::Crosshair, Cursor::OpenHand,
                          Cursor::NotAllowed, Cursor::PointingHand, Cursor::ResizeLeftRight,
                          Cursor::ResizeUpDown}) {
      shapes.set(cursor);
      ASSERT_NE(shapes.shape(cursor), nullptr);
      EXPECT_EQ(SDL_GetCursor(), shapes.shape(cursor));
      distinct.insert(shapes.shape(cursor));
    }
    EXPECT_EQ(distinct.size(), 8u);
    // Puts SDL's default cursor back, so that none of the shapes about to be freed is current.
    SDL_SetCursor(SDL_GetDefaultCursor());
  }
  SDL_Quit();
}

}  // namespace
}  // namespace vuvodo::linux_platform
