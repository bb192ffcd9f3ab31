/*
 * Drives a block list through whole shell commands, sets a selection on the result and reads it
 * back as text, as a range or as the stored anchors. Cells are named by block, grid, row and
 * column and turned into list points, so most cases also exercise the mapping in both directions.
 * Blocks are numbered from 0, and after the fixture's bootstrap the first command runs in block 1.
 * A second fixture with a tiny scroll-back covers selections that move while output drops old
 * rows.
 */
#include <gtest/gtest.h>

#include "app/terminal/model/blocks/block_list_test_support.h"
#include "app/terminal/model/grid/test_points.h"

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;

// Padding is zero by default, so rows fall on whole lines and expected positions can be counted by
// hand. The size is a parameter for the fixture derived below.
struct SelectionTest : ::testing::Test {
  explicit SelectionTest(BlockSize size = {SizeInfo{10, 20, 24, 80}, 10'000, BlockPadding{}, 0.9f})
      : f({}, std::nullopt, size) {}

  PrecmdValue prompt(std::string_view ps1) {
    return testing::precmd_with_ps1(testing::hex_of(ps1));
  }
  // The order matters: text fed before `preexec` lands in the command grid and text after it in
  // the output grid. The prompt passed in belongs to the next block, as `precmd` comes after this
  // one has finished.
  void command(std::string_view text, std::string_view output, std::string_view next_prompt) {
    f.list.start_active_block();
    f.feed(text);
    f.list.preexec();
    f.feed(output);
    f.list.block_finished(BlockFinishedValue{0});
    f.list.precmd(prompt(next_prompt));
  }
  BlockListPoint at(uint64_t block, GridType grid, size_t row, size_t col) {
    return f.list.from_within_block_point(GridPoint{testing::at(row, col), block, grid});
  }
  void select(BlockListPoint from, Side from_side, BlockListPoint to, Side to_side,
              SelectionType type = SelectionType::Simple) {
    f.list.set_selection(BlockListSelection{{from, from_side}, {to, to_side}, type});
  }

  testing::BlockListFixture f;
};

TEST_F(SelectionTest, AcrossTwoBlocks) {
  f.bootstrap();
  command("echo one", "first line\r\nsecond\r\n", "$ ");  // block 1
  command("ls", "x\r\n", "$ ");                           // block 2, with a prompt
  EXPECT_FLOAT_EQ(at(1, GridType::Output, 0, 0).row, 1.0f);
  EXPECT_FLOAT_EQ(at(2, GridType::Prompt, 0, 0).row, 3.0f);

  select(at(1, GridType::Output, 0, 6), Side::Left, at(2, GridType::Command, 0, 1), Side::Right);
  // Starting at column 6 cuts "first " off; block 2 adds its prompt and both columns of "ls".
  EXPECT_EQ(f.list.selection_to_string(), "line\nsecond\n$\nls");
  // Upwards gives the same.
  select(at(2, GridType::Command, 0, 1), Side::Right, at(1, GridType::Output, 0, 6), Side::Left);
  EXPECT_EQ(f.list.selection_to_string(), "line\nsecond\n$\nls");

  auto range = f.list.selection_range();
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->first, (BlockListPoint{1.0f, 6}));
  EXPECT_EQ(range->second, (BlockListPoint{4.0f, 1}));
}

TEST_F(SelectionTest, AdjacentHalvesSelectNothing) {
  f.bootstrap();
  command("echo abcdefgh", "abcdefgh\r\n", "");
  // Both anchors touch the same border between two cells, so no character lies between them.
  select(at(1, GridType::Output, 0, 5), Side::Right, at(1, GridType::Output, 0, 6), Side::Left);
  EXPECT_FALSE(f.list.expand_selection().has_value());
  EXPECT_FALSE(f.list.selection_range().has_value());
  EXPECT_FALSE(f.list.selection_to_string().has_value());
  // A click without a drag: both anchors are the same.
  select(at(1, GridType::Output, 0, 5), Side::Left, at(1, GridType::Output, 0, 5), Side::Left);
  EXPECT_FALSE(f.list.selection_to_string().has_value());
}

TEST_F(SelectionTest, RightHalfOfAWideCharacterSelectsIt) {
  f.bootstrap();
  command("cat", "ab\xe4\xb8\xad\xe6\x96\x87\r\n", "");  // a b 中 文: 中 in columns 2 and 3
  // Column 3 is the spacer half of the character, yet the text and the range cover both of its
  // columns.
  select(at(1, GridType::Output, 0, 3), Side::Left, at(1, GridType::Output, 0, 3), Side::Right);
  EXPECT_EQ(f.list.selection_to_string(), "\xe4\xb8\xad");
  auto range = f.list.selection_range();
  ASSERT_TRUE(range.has_value());
  EXPECT_EQ(range->first.column, 2u);
  EXPECT_EQ(range->second.column, 3u);
}

TEST_F(SelectionTest, SemanticAndLineSelections) {
  f.bootstrap();
  command("echo", "alpha beta gamma\r\nnext\r\n", "");
  // Columns 7 and 8 lie inside "beta", which fills columns 6 to 9, and the selection grows to the
  // whole word.
  select(at(1, GridType::Output, 0, 7), Side::Left, at(1, GridType::Output, 0, 8), Side::Right,
         SelectionType::Semantic);
  EXPECT_EQ(f.list.selection_to_string(), "beta");
  select(at(1, GridType::Output, 0, 7), Side::Left, at(1, GridType::Output, 1, 1), Side::Right,
         SelectionType::Lines);
  EXPECT_EQ(f.list.selection_to_string(), "alpha beta gamma\nnext");
}

TEST_F(SelectionTest, EndInThePaddingBelowACommandWithoutOutput) {
  f.list.update_block_padding(BlockPadding{0, 0, 0, 1});
  f.bootstrap();
  command("true", "", "");
  const Block& block = *f.list.blocks()[1];
  ASSERT_TRUE(block.output_grid.is_empty());
  // Half a line below the command falls in the padding. Its own column 3 is ignored there, and the
  // command's last cell at column 79 is the answer.
  const BlockListPoint below{f.list.block_top(1) + block.command_bottom_offset() + 0.5f, 3};
  auto clamped = f.list.clamp_block_list_point_to_grid(below);
  ASSERT_TRUE(clamped.has_value());
  EXPECT_EQ(*clamped, (GridPoint{testing::at(0, 79), 1, GridType::Command}));
  select(at(1, GridType::Command, 0, 0), Side::Left, below, Side::Right);
  EXPECT_EQ(f.list.selection_to_string(), "true");
}

TEST_F(SelectionTest, HiddenBlocksBetweenAddNothing) {
  // Block 0 was restored; blocks 1 (bootstrap input) and 2 (empty script block) are hidden.
  testing::BlockListFixture source;
  source.bootstrap();
  // Drops the bootstrap's events, so the first completion found below is that of "echo old".
  source.drain();
  source.run("echo old", "old\r\n");
  auto completed = source.drain_of<event::BlockCompleted>();
  std::vector<SerializedBlock> stored{
      *std::get<event::block_type::User>(completed.at(0).block_type).serialized_block};

  testing::BlockListFixture g({}, stored, BlockSize{SizeInfo{10, 20, 24, 80}, 10'000, {}, 0.9f});
  g.list.block_finished(BlockFinishedValue{0});
  g.list.precmd(PrecmdValue{});
  g.bootstrap();
  g.run("echo new", "new\r\n");
  // If these blocks had a height, the case would no longer test that hidden ones are skipped.
  ASSERT_EQ(g.list.blocks()[1]->height(), 0.0f);
  ASSERT_EQ(g.list.blocks()[2]->height(), 0.0f);
  auto point = [&](uint64_t block, GridType grid, size_t row, size_t col) {
    return g.list.from_within_block_point(GridPoint{testing::at(row, col), block, grid});
  };
  g.list.set_selection(BlockListSelection{{point(0, GridType::Output, 0, 0), Side::Left},
                                          {point(3, GridType::Command, 0, 7), Side::Right},
                                          SelectionType::Simple});
  // One newline joins the two visible blocks; the hidden pair adds neither text nor newlines of
  // its own.
  EXPECT_EQ(g.list.selection_to_string(), "old\necho new");
}

TEST_F(SelectionTest, FinalizeClampsToTheNewHeight) {
  f.bootstrap();
  command("ls", "a\r\nb\r\n", "");
  // Row 1000 is far past the end of the list, while the start is on real output, so just the end
  // has to be brought back.
  select(at(1, GridType::Output, 0, 0), Side::Left, BlockListPoint{1000, 2}, Side::Right);
  f.list.block_finished(BlockFinishedValue{0});
  f.list.precmd(PrecmdValue{});
  const float total = f.total_height();
  ASSERT_TRUE(f.list.selection().has_value());
  EXPECT_EQ(f.list.selection()->end.point, (BlockListPoint{total - 1, 80}));
  // The anchor at the column count is used as the last column.
  EXPECT_TRUE(f.list.selection_to_string().has_value());

  // Here even the earlier end is past the list, so finishing the block drops the selection.
  select(BlockListPoint{900, 0}, Side::Left, BlockListPoint{1000, 2}, Side::Right);
  f.list.block_finished(BlockFinishedValue{0});
  f.list.precmd(PrecmdValue{});
  EXPECT_FALSE(f.list.selection().has_value());
}

TEST_F(SelectionTest, FilePathsUnderAPoint) {
  f.bootstrap();
  command("make", "error in src/main.cc:12 here\r\n", "");
  // Column 12 is the slash in "src/main.cc", which starts at column 9. The lookup may offer
  // several candidates, so the test searches for the one with the line number split off.
  auto paths =
      f.list.possible_file_paths_at_point(GridPoint{testing::at(0, 12), 1, GridType::Output});
  auto found = std::find_if(paths.begin(), paths.end(), [](const auto& candidate) {
    return candidate.inner.path == "src/main.cc" && candidate.inner.line == 12u;
  });
  ASSERT_NE(found, paths.end());
  EXPECT_EQ(found->block_index, BlockIndex(1));
  EXPECT_EQ(found->grid, GridType::Output);
}

// Four visible rows and a scroll-back of five fill up after a few lines.
struct FullScrollbackTest : SelectionTest {
  FullScrollbackTest()
      : SelectionTest(BlockSize{SizeInfo{10, 20, 4, 80}, 5, BlockPadding{}, 0.9f}) {}

  // Runs a command whose output fills the scroll-back exactly.
  void fill() {
    f.bootstrap();
    f.list.start_active_block();
    f.feed("yes");
    f.list.preexec();
    f.scheduler->advance(50ms);
    // Time alone can change the block's height, so it is measured again before positions are taken
    // from the list.
    f.list.sync_active_block_height();
    // Stops as soon as the history is full, so the next linefeed is the first to drop a row. The
    // command is left running, which keeps its output grid the active one.
    while (f.list.active_block().output_grid.history_size() < 5)
      f.feed(fmt::format("l{}\r\n", n++));
  }
  // Shared by `fill` and the tests, so no two numbered lines have the same text and a selection
  // that slipped by a row would show.
  int n = 0;
};

TEST_F(FullScrollbackTest, SelectionMovesUpWithTheOutput) {
  fill();
  const uint64_t active = f.list.blocks().size() - 1;
  select(at(active, GridType::Output, 2, 0), Side::Left, at(active, GridType::Output, 3, 1),
         Side::Right);
  const std::optional<std::string> before = f.list.selection_to_string();
  ASSERT_TRUE(before.has_value());
  const float start_row = f.list.selection()->start.point.row;
  // The selection starts at row 2, so two linefeeds bring it to row 0 with its text whole; a third
  // would drop its first line.
  for (int i = 1; i <= 2; ++i) {
    f.feed(fmt::format("l{}\r\n", n++));
    EXPECT_FLOAT_EQ(f.list.selection()->start.point.row, start_row - static_cast<float>(i));
    EXPECT_EQ(f.list.selection_to_string(), before);
  }
}

TEST_F(FullScrollbackTest, SelectionOnTheDiscardedLineGoes) {
  fill();
  const uint64_t active = f.list.blocks().size() - 1;
  // Both ends are on the oldest row, the one that the next linefeed discards.
  select(at(active, GridType::Output, 0, 0), Side::Left, at(active, GridType::Output, 0, 1),
         Side::Right);
  f.feed("more\r\n");
  EXPECT_FALSE(f.list.selection().has_value());
}

}  // namespace
}  // namespace vorn::terminal
