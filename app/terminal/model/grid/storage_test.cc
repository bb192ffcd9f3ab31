#include "app/terminal/model/grid/storage.h"

#include <gtest/gtest.h>

#include "app/terminal/model/grid/grid.h"

namespace vorn::terminal {
namespace {

// A grid that has scrolled a few lines into history must not pay for a large array, and the
// array never outgrows what the history limit lets the grid use.
TEST(StorageGrowth, StaysProportionalAndWithinTheLimit) {
  struct Case {
    size_t lines;
    size_t columns;
    size_t grown_by;
    size_t max_rows;
    size_t capacity;
  };
  const Case cases[] = {
      {4, 1, 1, 10'004, 8},            // doubles from the four visible rows
      {4, 1, 3, 10'004, 8},            //
      {4, 1, 20, 10'004, 24},          // a step larger than doubling takes just what is needed
      {4, 1, 100, 10'004, 104},        //
      {4, 1, 1, 5, 5},                 // the limit is tighter than doubling
      {3'000, 200, 1, 13'000, 3'081},  // large arrays grow by a bounded number of cells
      {3'000, 1, 1, 3'500, 3'500},     //
      {4, 32'768, 1, 10'004, 5},       // rows wider than that bound still grow one at a time
      {4, 32'768, 3, 10'004, 7},       //
  };
  for (const Case& c : cases) {
    Storage storage(c.lines, c.columns);
    storage.grow_total(c.grown_by, c.columns, c.max_rows);
    EXPECT_EQ(storage.total_lines(), c.lines + c.grown_by);
    EXPECT_EQ(storage.capacity(), c.capacity)
        << c.lines << " x " << c.columns << " + " << c.grown_by;
  }
}

TEST(StorageGrowth, ScrollingKeepsTheRowsInOrderAcrossGrowthSteps) {
  // Narrow rows grow by doubling; wide ones a few rows at a time, many steps over the history.
  for (size_t columns : {4, 8'192}) {
    Grid grid(3, columns, 50);
    for (char32_t c = U'a'; c < U'a' + 40; ++c) {
      grid.visible_row(VisibleLine(2)).at_mut(0).c = c;
      grid.scroll_up(VisibleLine(0), VisibleLine(3), 1);
    }
    ASSERT_EQ(grid.history_size(), 40u) << columns;
    for (size_t row = 0; row < 38; ++row) {
      EXPECT_EQ(grid.absolute_row(AbsoluteRow(row + 2))[0].c, U'a' + row) << columns << ", " << row;
    }
  }
}

}  // namespace
}  // namespace vorn::terminal
