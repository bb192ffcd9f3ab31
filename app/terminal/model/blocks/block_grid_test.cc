/*
 * Checks how a section counts its rows and what text it gives for them, by feeding text and escape
 * sequences through a Processor into a grid of 24 rows. The tests set started and finished by
 * hand, as feeding bytes here changes neither flag. Cursor positions in the sequences count from
 * 1, rows and columns in the grid from 0.
 */
#include "app/terminal/model/blocks/block_grid.h"

#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_test_support.h"
#include "app/terminal/model/grid/test_terminal.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"

namespace vorn::terminal {
namespace {

struct BlockGridTest : ::testing::Test {
  void feed(std::string_view bytes) {
    SingleScreenHandler receiver(grid.grid_handler_mut());
    processor.advance(receiver, replies, bytes);
  }

  // Declared before grid, whose initializer passes it on: members are built in declaration order.
  std::shared_ptr<testing::RecordingEvents> events = std::make_shared<testing::RecordingEvents>();
  BlockGrid grid{SizeInfo{10, 20, 24, 80}, 1000, events};
  Processor processor;
  testing::CollectingWriter replies;
};

TEST_F(BlockGridTest, NewGridCountsNothing) {
  // The cursor moves to row 4, column 4, but with neither flag set len() returns 0 without looking
  // at it.
  feed("\x1b[5;5H");
  EXPECT_EQ(grid.len(), 0u);
  EXPECT_TRUE(grid.is_empty());
  EXPECT_EQ(grid.contents_to_string(false, std::nullopt), "");
}

TEST_F(BlockGridTest, FinishedGridEndsAtTheCursor) {
  grid.started = grid.finished = true;
  feed("\x1b[4;1H");  // row 3, column 0
  EXPECT_EQ(grid.len(), 3u);
  feed("\x1b[4;6H");  // row 3, column 5
  EXPECT_EQ(grid.len(), 4u);
}

TEST_F(BlockGridTest, StartedGridCountsEveryRowReached) {
  grid.started = true;
  feed("\x1b[8;1H\x1b[3;1H");  // down to row 7, back to row 2
  EXPECT_EQ(grid.len(), 8u);
  grid.finished = true;
  // Finishing switches the count from the lowest row reached to the cursor at row 2, column 0, so
  // it drops from 8 to 2; the text then moves the cursor off column 0 and row 2 counts too.
  EXPECT_EQ(grid.len(), 2u);
  feed("ab");
  EXPECT_EQ(grid.len(), 3u);
}

TEST_F(BlockGridTest, HistoryRowsCount) {
  grid.started = grid.finished = true;
  for (int i = 0; i < 30; ++i) feed("x\r\n");
  // After 30 line feeds the cursor is on screen row 23 with 7 rows scrolled off: 7 + 23 gives 30,
  // and column 0 adds nothing.
  EXPECT_EQ(grid.history_size(), 7u);
  EXPECT_EQ(grid.len(), 30u);
}

TEST_F(BlockGridTest, ContentsWithMaxRows) {
  grid.started = grid.finished = true;
  for (int i = 0; i < 10; ++i) feed(fmt::format("row{}\r\n", i));
  ASSERT_EQ(grid.len(), 10u);
  EXPECT_EQ(grid.contents_to_string(false, 5), "row4\nrow5\nrow6\nrow7\nrow8\nrow9");
  std::string all = "row0\nrow1\nrow2\nrow3\nrow4\nrow5\nrow6\nrow7\nrow8\nrow9";
  EXPECT_EQ(grid.contents_to_string(false, 9), all);
  EXPECT_EQ(grid.contents_to_string(false, 50), all);
  EXPECT_EQ(grid.contents_to_string(false, std::nullopt), all);
  EXPECT_EQ(grid.contents_to_string(false, 0), "row9");
}

TEST_F(BlockGridTest, StyledContentsReplayIntoTheSameCells) {
  grid.started = grid.finished = true;
  feed("plain \x1b[1;31mred\x1b[0m \x1b[38;5;200;44mx\x1b[0m\r\n\x1b[7mrev\x1b[0m\r\n");
  std::string styled = grid.contents_to_string(true, std::nullopt);

  BlockGrid replay{SizeInfo{10, 20, 24, 80}, 1000, events};
  replay.started = replay.finished = true;
  SingleScreenHandler receiver(replay.grid_handler_mut());
  processor.advance(receiver, replies, styled);
  ASSERT_EQ(replay.len(), grid.len());
  for (size_t r = 0; r < grid.len(); ++r) {
    // The longest row, "plain red x", fills 11 cells, so 12 also covers one blank cell after the
    // text.
    for (size_t c = 0; c < 12; ++c) {
      Cell got = replay.grid().absolute_row(AbsoluteRow(r))[c];
      Cell want = grid.grid().absolute_row(AbsoluteRow(r))[c];
      // Where the cursor went last is no part of the content.
      got.flags &= ~cell_flags::kMaxCursorMark;
      want.flags &= ~cell_flags::kMaxCursorMark;
      for (Cell* cell : {&got, &want}) {
        cell->fg = testing::palette_slot(cell->fg);
        cell->bg = testing::palette_slot(cell->bg);
      }
      EXPECT_EQ(got, want) << r << "," << c;
    }
  }
}

TEST_F(BlockGridTest, ModelLayerOperationsChangeNothing) {
  grid.started = true;
  feed("$ ");
  Grid before = grid.grid();
  // Title push and pop, a palette change, a colour query, a colour reset.
  feed("\x1b[22;0t\x1b[23;0t\x1b]4;1;rgb:ff/00/00\x07\x1b]10;?\x07\x1b]104\x07");
  // A colour query normally asks for a reply; the empty buffer shows that none is sent at this
  // level.
  EXPECT_EQ(replies.bytes, "");
  EXPECT_EQ(grid.grid().cursor.point, before.cursor.point);
  EXPECT_EQ(grid.grid().visible_row(VisibleLine(0)).cells(),
            before.visible_row(VisibleLine(0)).cells());
}

}  // namespace
}  // namespace vorn::terminal
