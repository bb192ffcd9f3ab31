#include "app/terminal/view/pane_geometry.h"

#include <gtest/gtest.h>

namespace vorn::terminal {
namespace {

struct GeometryCase {
  const char* name;
  vuvodo::Vector2F available;
  bool alt_screen;
  size_t lines;
  size_t columns;
  float padding_x;
  float padding_y;
};

TEST(PaneGeometryTest, RowsColumnsAndPadding) {
  const vuvodo::Vector2F cell{8, 16};
  const GeometryCase cases[] = {
      // Block list: 40 px of side padding, a top gap of a tenth of a cell.
      {"block list", {840, 480}, false, 29, 100, 20, 1},
      {"block list 40 px wide", {40, 480}, false, 29, 2, 20, 1},
      {"block list narrower than padding", {10, 480}, false, 29, 2, 20, 1},
      {"height below twice the padding", {840, 2}, false, 1, 100, 20, 1},
      // Alternate screen: the block list's side padding, the rows centred in what whole
      // cells leave.
      {"alt screen exact", {800, 480}, true, 30, 95, 20, 0},
      {"alt screen remainder", {805, 490}, true, 30, 95, 20, 5},
      {"alt screen empty", {0, 0}, true, 1, 2, 20, 0},
  };
  for (const auto& c : cases) {
    PaneSizeInfo size = pane_size_info(c.available, cell, c.alt_screen);
    EXPECT_EQ(size.lines, c.lines) << c.name;
    EXPECT_EQ(size.columns, c.columns) << c.name;
    EXPECT_EQ(size.padding_x, c.padding_x) << c.name;
    EXPECT_EQ(size.padding_y, c.padding_y) << c.name;
    EXPECT_EQ(size.width, c.available.x) << c.name;
    EXPECT_EQ(size.cell_height, cell.y) << c.name;
  }
}

TEST(PaneGeometryTest, DegenerateCellsStillGiveAUsableGrid) {
  PaneSizeInfo size = pane_size_info({800, 600}, {0, 0}, true);
  EXPECT_EQ(size.lines, 1u);
  EXPECT_EQ(size.columns, 2u);
}

}  // namespace
}  // namespace vorn::terminal
