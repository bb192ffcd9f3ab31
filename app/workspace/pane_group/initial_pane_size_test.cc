/*
 * Checks the starting grid for two ordinary cell sizes and for one larger than the pane.
 */
#include "app/workspace/pane_group/initial_pane_size.h"

#include <gtest/gtest.h>

namespace vorn::pane_group {
namespace {

struct SizeCase {
  vuvodo::Vector2F cell;
  float padding_y;
  size_t lines;
  size_t columns;
};

TEST(InitialPaneSizeTest, FitsWholeCellsIntoThePaneWithItsPadding) {
  // In the first row the tenth of a line, 1.6 px, is floored to 1, and (1024 - 40) / 8 gives the
  // 123 columns.
  const SizeCase cases[] = {
      {{8, 16}, 1, 47, 123},
      {{7, 14}, 1, 54, 140},
      // Cells larger than the pane still give one row and two columns.
      {{2000, 4000}, 400, 1, 2},
  };
  for (const SizeCase& c : cases) {
    const terminal::PaneSizeInfo size = initial_pane_size(c.cell);
    EXPECT_EQ(size.padding_y, c.padding_y) << c.cell.x;
    EXPECT_EQ(size.lines, c.lines) << c.cell.x;
    EXPECT_EQ(size.columns, c.columns) << c.cell.x;
    EXPECT_EQ(size.padding_x, 20.0f);
    EXPECT_EQ(size.width, 1024.0f);
    EXPECT_EQ(size.height, 768.0f);
  }
}

}  // namespace
}  // namespace vorn::pane_group
