/*
 * Runs a table of sizes through window_size and compares all four fields of each result.
 */
#include "app/terminal/tty/window_size.h"

#include <cmath>

#include <gtest/gtest.h>

namespace vorn::terminal::tty {
namespace {

TEST(WindowSizeTest, TruncatesAndRaisesCellsAndSaturatesPixels) {
  struct Case {
    PtySize size;
    unsigned short rows, columns, xpixel, ypixel;
  };
  // Cells wrap at 65536, so 65536 + 5 rows give 5, while the last case wraps to 0 and is raised to
  // the minimum. Pixels lose their fraction, 640.9 giving 640, and NaN and infinity go to the two
  // ends of the range.
  const Case cases[] = {
      {{24, 80, 640.9f, 384.0f}, 24, 80, 640, 384},
      {{24, 80, 70000.5f, -3.0f}, 24, 80, 65535, 0},
      {{65536 + 5, 65536 + 70, 65535.0f, 0.5f}, 5, 70, 65535, 0},
      // A pane too small for a shell: its pixels stay the pane's.
      {{1, 1, NAN, INFINITY}, kPtyMinimumRows, kPtyMinimumColumns, 0, 65535},
      {{1, 2, 16.0f, 20.0f}, kPtyMinimumRows, kPtyMinimumColumns, 16, 20},
      {{0, 0, 0, 0}, kPtyMinimumRows, kPtyMinimumColumns, 0, 0},
      {{30, 3, 24.0f, 600.0f}, 30, kPtyMinimumColumns, 24, 600},
      {{2, 100, 800.0f, 40.0f}, kPtyMinimumRows, 100, 800, 40},
      {{65536, 65536, 0, 0}, kPtyMinimumRows, kPtyMinimumColumns, 0, 0},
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
