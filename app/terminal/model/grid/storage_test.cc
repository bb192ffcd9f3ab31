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
    size_t grown_by;
    size_t max_rows;
    size_t capacity;
  };
  const Case cases[] = {
      {4, 1, 10'004, 8},            // doubles from the four visible rows
      {4, 3, 10'004, 8},            //
      {4, 20, 10'004, 24},          // a step larger than doubling takes just what is needed
      {4, 100, 10'004, 104},        //
      {4, 1, 5, 5},                 // the limit is tighter than doubling
      {3'000, 1, 13'000, 4'000},    // large arrays grow by at most a fixed step
      {3'000, 1, 3'500, 3'500},     //
  };
  for (const Case& c : cases) {
    Storage storage(c.lines, 1);
    storage.grow_total(c.grown_by, 1, c.max_rows);
    EXPECT_EQ(storage.total_lines(), c.lines + c.grown_by);
    EXPECT_EQ(storage.capacity(), c.capacity) << c.lines << " + " << c.grown_by;
  }
}

TEST(StorageGrowth, ScrollingKeepsTheRowsInOrderAcrossGrowthSteps) {
  Grid grid(3, 4, 50);
  for (char32_t c = U'a'; c < U'a' + 40; ++c) {
    grid.visible_row(VisibleLine(2)).at_mut(0).c = c;
    grid.scroll_up(VisibleLine(0), VisibleLine(3), 1);
  }
  ASSERT_EQ(grid.history_size(), 40u);
  for (size_t row = 0; row < 38; ++row) {
    EXPECT_EQ(grid.absolute_row(AbsoluteRow(row + 2))[0].c, U'a' + row) << row;
  }
}

}  // namespace
}  // namespace vorn::terminal
