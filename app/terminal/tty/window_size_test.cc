#include "app/terminal/tty/window_size.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vorn::terminal::tty {
namespace {

TEST(WindowSizeTest, TruncatesCellsAndSaturatesPixels) {
  struct Case {
    PtySize size;
    unsigned short rows, columns, xpixel, ypixel;
  };
  const Case cases[] = {
      {{24, 80, 640.9f, 384.0f}, 24, 80, 640, 384},
      {{24, 80, 70000.5f, -3.0f}, 24, 80, 65535, 0},
      {{65536 + 5, 65536 + 7, 65535.0f, 0.5f}, 5, 7, 65535, 0},
      {{1, 1, NAN, INFINITY}, 1, 1, 0, 65535},
  };
  for (const auto& c : cases) {
    auto ws = window_size(c.size);
    EXPECT_EQ(ws.ws_row, c.rows);
    EXPECT_EQ(ws.ws_col, c.columns);
    EXPECT_EQ(ws.ws_xpixel, c.xpixel);
    EXPECT_EQ(ws.ws_ypixel, c.ypixel);
  }
}

}  // namespace
}  // namespace vorn::terminal::tty
