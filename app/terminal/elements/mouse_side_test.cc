#include "app/terminal/elements/mouse_side.h"

#include <gtest/gtest.h>

#include <limits>

namespace vorn::terminal {
namespace {

TEST(MouseSideTest, HalvesOfCellsAndThePartialLastColumn) {
  // 10 px cells, 5 px padding, 108 px wide: nine whole columns end at 95; the 8 px after them
  // make no column.
  PaneSizeInfo size;
  size.cell_width = 10;
  size.cell_height = 20;
  size.width = 108;
  size.padding_x = 5;
  struct Case {
    float x;
    Side side;
  };
  const Case cases[] = {
      {5, Side::Left},    {10, Side::Left},
      {11, Side::Right},  {14.9f, Side::Right},
      {15, Side::Left},   {0, Side::Left},
      {90, Side::Left},   {91, Side::Right},
      {95, Side::Right},  {97, Side::Right},
      {102, Side::Right}, {std::numeric_limits<float>::quiet_NaN(), Side::Left},
      {-40, Side::Left},
  };
  for (const Case& c : cases) EXPECT_EQ(mouse_side(size, c.x), c.side) << c.x;
}

TEST(MouseSideTest, PastTheLastWholeColumnIsRightEvenInTheLeftHalf) {
  PaneSizeInfo size;
  size.cell_width = 10;
  size.width = 105;  // ten whole columns end at 100
  EXPECT_EQ(mouse_side(size, 101), Side::Right);
  EXPECT_EQ(mouse_side(size, 100), Side::Right);
  EXPECT_EQ(mouse_side(size, 92), Side::Left);
}

TEST(MouseSideTest, CellsNarrowerThanAPixelHaveNoRightHalf) {
  PaneSizeInfo size;
  size.cell_width = 0.5f;
  size.width = 100;
  EXPECT_EQ(mouse_side(size, 50), Side::Left);
}

}  // namespace
}  // namespace vorn::terminal
