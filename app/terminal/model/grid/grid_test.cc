/*
 * Drives a Grid directly, with no handler or escape sequences, and checks what scrolling, clearing
 * and cursor tracking leave behind. The scroll and clear tests put a letter in column 0 of screen
 * lines, run an operation, then compare the letters left on screen and in history as strings. The
 * rest cover single rows, the mark of the furthest cursor position and the iterator's stops at
 * both ends of the buffer.
 */
#include "app/terminal/model/grid/grid.h"

#include <gtest/gtest.h>

#include "app/terminal/model/grid/grid_iterator.h"
#include "app/terminal/model/grid/test_points.h"

namespace vorn::terminal {
namespace {

using testing::at;
using testing::on_screen;

// Writes a label in column 0 of every visible line.
void label_lines(Grid& grid, char first = 'a') {
  for (size_t line = 0; line < grid.lines(); ++line) {
    grid.visible_row(VisibleLine(line)).at_mut(0).c = static_cast<char32_t>(first + line);
  }
}

// An untouched cell holds a space, so a blanked line appears as a space and the string is as long
// as the screen is high.
std::string column0(const Grid& grid) {
  std::string s;
  for (size_t line = 0; line < grid.lines(); ++line) {
    s.push_back(static_cast<char>(grid.visible_row(VisibleLine(line))[0].c));
  }
  return s;
}

// Absolute row 0 is the oldest row, so the letters come out in the order they left the screen.
std::string history_column0(const Grid& grid) {
  std::string s;
  for (size_t row = 0; row < grid.history_size(); ++row) {
    s.push_back(static_cast<char>(grid.absolute_row(AbsoluteRow(row))[0].c));
  }
  return s;
}

TEST(GridScroll, WithoutHistoryRowsAreRecycled) {
  Grid grid(4, 5, 0);
  label_lines(grid);
  grid.scroll_up(VisibleLine(0), VisibleLine(4), 1);
  EXPECT_EQ(column0(grid), "bcd ");
  EXPECT_EQ(grid.total_lines(), 4u);
}

TEST(GridScroll, FullHistoryDropsTheOldestRow) {
  Grid grid(2, 5, 3);
  for (char c = 'a'; c <= 'f'; ++c) {
    grid.visible_row(VisibleLine(1)).at_mut(0).c = static_cast<char32_t>(c);
    grid.scroll_up(VisibleLine(0), VisibleLine(2), 1);
  }
  EXPECT_EQ(grid.total_lines(), 5u);
  EXPECT_EQ(history_column0(grid), "cde");
}

TEST(GridScroll, RegionsKeepTheFixedLines) {
  Grid grid(6, 5, 100);
  label_lines(grid);
  grid.scroll_up(VisibleLine(2), VisibleLine(6), 1);
  EXPECT_EQ(column0(grid), "abdef ");
  EXPECT_EQ(history_column0(grid), "c");
  grid.scroll_up(VisibleLine(2), VisibleLine(6),
                 4);  // at least the region's height: only blanks it
  EXPECT_EQ(column0(grid), "ab    ");
  EXPECT_EQ(grid.history_size(), 1u);

  Grid upper(6, 5, 100);
  label_lines(upper);
  upper.scroll_up(VisibleLine(0), VisibleLine(4), 1);  // region ends above the bottom
  EXPECT_EQ(column0(upper), "bcd ef");
  EXPECT_EQ(history_column0(upper), "a");

  Grid down(6, 5, 0);
  label_lines(down);
  down.scroll_down(VisibleLine(1), VisibleLine(5), 2);
  EXPECT_EQ(column0(down), "a  bcf");
}

TEST(GridClear, ViewportPushesEveryLineIntoHistory) {
  Grid grid(4, 5, 100);
  label_lines(grid);
  grid.cursor.point.line = VisibleLine(3);
  grid.clear_viewport();
  EXPECT_EQ(history_column0(grid), "abcd");
  EXPECT_EQ(column0(grid), "    ");
  EXPECT_EQ(grid.cursor.point.line.value, 3u);
}

TEST(GridClear, ResetAndClearKeepsTheCursorLine) {
  Grid grid(8, 5, 100);
  // Puts rows into history first, so that the zero history size checked below means they were
  // dropped.
  grid.scroll_up(VisibleLine(0), VisibleLine(8), 2);
  label_lines(grid);
  grid.cursor.point = on_screen(5, 3);
  grid.clear_and_reset_saving_cursor_line();
  EXPECT_EQ(column0(grid), "f       ");
  EXPECT_EQ(grid.history_size(), 0u);
  EXPECT_EQ(grid.cursor.point, on_screen(0, 3));
}

TEST(GridRows, ResetAndShrink) {
  Row row(6);
  Cell blue;
  blue.bg = NamedColor::Blue;
  row.reset(blue);  // last cell's background differs: the whole row is reset
  EXPECT_EQ(row[5].bg, Color(NamedColor::Blue));
  EXPECT_EQ(row.occupied(), 0u);

  Row tail(6);
  tail.at_mut(1).c = U'x';
  EXPECT_FALSE(tail.shrink(3).has_value());  // only default spaces were cut
  EXPECT_EQ(tail.size(), 3u);
  Row text(6);
  text.at_mut(4).c = U'y';
  auto cut = text.shrink(3);
  ASSERT_TRUE(cut.has_value());
  EXPECT_EQ(cut->size(), 2u);
  EXPECT_EQ(text.occupied(), 3u);
}

TEST(GridMaxCursor, MarkTravelsWithTheFurthestPosition) {
  Grid grid(4, 80, 0);
  grid.cursor.point = on_screen(1, 70);
  grid.update_max_cursor();
  grid.cursor.point = on_screen(2, 0);
  grid.update_max_cursor();
  EXPECT_EQ(grid.max_cursor, on_screen(2, 0));
  EXPECT_FALSE(grid.visible_row(VisibleLine(1))[70].has(cell_flags::kMaxCursorMark));
  EXPECT_TRUE(grid.visible_row(VisibleLine(2))[0].has(cell_flags::kMaxCursorMark));
  grid.cursor.point = on_screen(1, 79);
  grid.update_max_cursor();
  EXPECT_EQ(grid.max_cursor, on_screen(2, 0));
}

TEST(GridIterator, StopsAtTheEnds) {
  Grid grid(2, 3, 0);
  grid.visible_row(VisibleLine(1)).at_mut(0).c = U'x';
  GridIterator it(grid, at(0, 2));
  const Cell* next = it.next();
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->c, U'x');
  EXPECT_EQ(it.point(), at(1, 0));
  GridIterator end(grid, at(1, 2));
  EXPECT_EQ(end.next(), nullptr);
  EXPECT_EQ(end.point(), at(1, 2));
  GridIterator start(grid, at(0, 0));
  EXPECT_EQ(start.prev(), nullptr);
  // Compares addresses: the iterator hands out the grid's own cell, not a copy.
  EXPECT_EQ(it.prev(), &grid.visible_row(VisibleLine(0))[2]);
}

}  // namespace
}  // namespace vorn::terminal
