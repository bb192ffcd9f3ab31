#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/terminal/model/grid/cell.h"

namespace vorn::terminal {
namespace {

std::vector<Cell> cells_with_marks(size_t n, char32_t first_mark) {
  std::vector<Cell> cells(n);
  for (size_t i = 0; i < n; ++i) {
    cells[i].push_zero_width(first_mark);
    cells[i].push_zero_width(static_cast<char32_t>(first_mark + i % 7));
  }
  return cells;
}

void expect_marks(const std::vector<Cell>& cells, char32_t first_mark) {
  for (size_t i = 0; i < cells.size(); ++i) {
    ASSERT_NE(cells[i].zero_width(), nullptr) << i;
    EXPECT_EQ(*cells[i].zero_width(),
              ZeroWidthChars({first_mark, static_cast<char32_t>(first_mark + i % 7)}))
        << i;
  }
}

// More marks than the free list keeps, freed and made again: reused blocks start empty and
// never share storage with live cells.
TEST(CellExtraFreeList, ReusedBlocksHoldOnlyTheirOwnMarks) {
  auto first = cells_with_marks(6000, U'\u0300');
  auto survivors = cells_with_marks(10, U'\u0340');
  first.clear();
  auto second = cells_with_marks(6000, U'\u0310');
  expect_marks(second, U'\u0310');
  expect_marks(survivors, U'\u0340');

  std::vector<Cell> copies(second.begin(), second.begin() + 5);
  second.clear();
  expect_marks(copies, U'\u0310');
}

// Cells are made under the model lock on one thread and may be dropped on another.
TEST(CellExtraFreeList, CellsMayBeFreedOnAnotherThread) {
  auto made_here = cells_with_marks(100, U'\u0300');
  std::vector<Cell> made_there;
  std::thread([&] {
    made_there = cells_with_marks(100, U'\u0320');
    made_here.clear();
  }).join();
  expect_marks(made_there, U'\u0320');
  made_there.clear();
  expect_marks(cells_with_marks(100, U'\u0330'), U'\u0330');
}

}  // namespace
}  // namespace vorn::terminal
