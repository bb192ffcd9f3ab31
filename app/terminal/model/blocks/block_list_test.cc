/*
 * Drives a block list with the hooks and terminal bytes of a shell and checks the blocks, the tree
 * of height items and the events that come out. Tests that need a prompt call bootstrap(), then
 * use run() for a whole command or spell out start_active_block, feed, preexec, block_finished and
 * precmd when the state between two steps matters. Events pile up in the fixture until drained, so
 * a test that counts them first drains those left by its setup or counts them in. Delays come from
 * advancing the fixture's scheduler, not from waiting. The tree is read back through items() and
 * kinds() and compared with what each block says of its own height.
 */
#include "app/terminal/model/blocks/block_list.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>

#include "app/terminal/model/blocks/block_list_test_support.h"
#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using namespace std::chrono_literals;
using Kind = BlockHeightItem::Kind;
using testing::BlockListFixture;

TEST(BlockList, FreshListHasOneStartedBlock) {
  BlockListFixture f;
  ASSERT_EQ(f.list.blocks().size(), 1u);
  EXPECT_EQ(f.list.bootstrap_stage(), BootstrapStage::VornInput);
  EXPECT_EQ(f.list.active_block().bootstrap_stage(), BootstrapStage::VornInput);
  EXPECT_TRUE(f.list.active_block().command_grid.started);
  EXPECT_EQ(f.kinds(), std::vector<Kind>{Kind::Block});
  EXPECT_FALSE(f.list.last_restored_completed_ts().has_value());
}

TEST(BlockList, StagesAdvanceWithFinalizedBlocks) {
  BlockListFixture f;
  // No bootstrapped hook comes first here, so this finish and prompt close the VornInput block and
  // the next block opens in the ScriptExecution stage.
  f.list.block_finished(BlockFinishedValue{0});
  f.list.precmd(PrecmdValue{});
  EXPECT_EQ(f.list.bootstrap_stage(), BootstrapStage::ScriptExecution);
  f.bootstrap();
  EXPECT_EQ(f.list.bootstrap_stage(), BootstrapStage::PostBootstrapPrecmd);
  EXPECT_EQ(f.list.active_block().bootstrap_stage(), BootstrapStage::PostBootstrapPrecmd);
  f.run("ls", "a\r\n");
  EXPECT_EQ(f.list.bootstrap_stage(), BootstrapStage::PostBootstrapPrecmd);
  // One block each for the initial input, the script stage and ls, plus the empty active block
  // opened after ls.
  EXPECT_EQ(f.list.blocks().size(), 4u);
}

TEST(BlockList, UserBlockCompletedAtPrecmd) {
  BlockListFixture f;
  f.bootstrap();
  // Bootstrapping completes a block of its own; its event has to go, or the count below would be
  // 2.
  f.drain();
  f.run("echo hi", "hi\r\n", 0);
  auto completed = f.drain_of<event::BlockCompleted>();
  ASSERT_EQ(completed.size(), 1u);
  auto* user = std::get_if<event::block_type::User>(&completed[0].block_type);
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->command, "echo hi");
  EXPECT_EQ(user->output_tail, "hi");
}

// With faster_blocks the finish hook already closes the block and opens the next one; without it
// both wait for the prompt. Either way one command must add exactly one block, so the later precmd
// must not close a second one.
TEST(BlockList, FasterBlocksFinalizesAtBlockFinished) {
  for (bool faster : {false, true}) {
    BlockListFixture f(BlockListOptions{.faster_blocks = faster});
    f.bootstrap();
    const size_t before = f.list.blocks().size();
    f.list.start_active_block();
    f.feed("ls");
    f.list.preexec();
    f.list.block_finished(BlockFinishedValue{3});
    EXPECT_EQ(f.list.blocks().size(), before + (faster ? 1 : 0)) << faster;
    PrecmdValue prompt;
    prompt.exit_code = 3;
    f.list.precmd(prompt);
    EXPECT_EQ(f.list.blocks().size(), before + 1) << faster;
    // The command ran in the block that was active when the count was taken, which is the last of
    // those, at index before - 1. The exit code reaches it in both modes.
    EXPECT_EQ(f.list.blocks()[before - 1]->exit_code(), 3u) << faster;
    EXPECT_TRUE(f.list.active_block().precmd_received()) << faster;
    // Nothing was drained, so this counts the block closed by bootstrap() as well as the one for
    // ls.
    EXPECT_EQ(f.drain_of<event::BlockCompleted>().size(), 2u) << faster;
  }
}

TEST(BlockList, PrecmdLatencyAfterBootstrapOnly) {
  BlockListFixture f;
  f.list.block_finished(BlockFinishedValue{0});
  f.scheduler->advance(2ms);
  f.list.precmd(PrecmdValue{});
  auto early = f.drain_of<event::BlockCompleted>();
  ASSERT_EQ(early.size(), 1u);
  // The same 2ms pass between finish and prompt as in the second half, but the block belongs to
  // the bootstrap, so no latency is reported.
  EXPECT_FALSE(early[0].precmd_latency.has_value());

  f.bootstrap();
  f.list.start_active_block();
  f.feed("ls");
  f.list.preexec();
  f.list.block_finished(BlockFinishedValue{0});
  f.scheduler->advance(2ms);
  // Drops the completion left by bootstrap(). The ls block is not lost by this, because without
  // faster_blocks it completes at the precmd that follows.
  f.drain();
  f.list.precmd(PrecmdValue{});
  auto completed = f.drain_of<event::BlockCompleted>();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(completed[0].precmd_latency, std::chrono::nanoseconds(2ms));
}

TEST(BlockList, TypeaheadBeforeTheCommandIsSubmitted) {
  BlockListFixture f;
  f.bootstrap();
  f.feed("l");
  // At a prompt whose block has not started, echoed input is reported as typeahead. Receiving it
  // here also empties the channel, so the check after start_active_block sees only what "s"
  // caused.
  EXPECT_TRUE(f.receivers->typeahead.try_recv().has_value());
  f.list.start_active_block();
  f.feed("s");
  EXPECT_FALSE(f.receivers->typeahead.try_recv().has_value());
}

TEST(BlockList, InputBeforeBootstrapStartsTheCommand) {
  BlockListFixture f;
  f.list.block_finished(BlockFinishedValue{0});
  f.list.precmd(PrecmdValue{});  // a ScriptExecution block, not started
  ASSERT_FALSE(f.list.active_block().command_grid.started);
  // Contrast with typeahead after bootstrap: during the script stage nobody submits a command
  // through the input, so the first byte itself has to start the block.
  f.feed("x");
  EXPECT_TRUE(f.list.active_block().command_grid.started);
}

// Three finished blocks as a previous session stored them.
std::vector<SerializedBlock> stored_session() {
  BlockListFixture f;
  f.bootstrap();
  // The block closed by bootstrapping is not of type User, and the std::get below would throw on
  // it.
  f.drain();
  f.run("echo one", "\x1b[31mred\x1b[0m word\r\n");
  f.run("cd /tmp", "");
  f.run("false", "", 1);
  std::vector<SerializedBlock> stored;
  for (auto& completed : f.drain_of<event::BlockCompleted>()) {
    stored.push_back(*std::get<event::block_type::User>(completed.block_type).serialized_block);
  }
  return stored;
}

TEST(BlockList, RestoreReplaysBlocks) {
  std::vector<SerializedBlock> stored = stored_session();
  ASSERT_EQ(stored.size(), 3u);
  stored[0].pwd = "/home/u";
  // The prompt is stored as hex text, so the escape sequence has to be encoded before it goes into
  // the record.
  stored[0].ps1 = testing::hex_of("\x1b[32m$ ");
  // The record now contradicts itself: output is present for a command that did not run. The
  // restore must go by did_execute and leave the output empty, as checked at the end.
  stored[2].did_execute = false;
  stored[2].stylized_output = "never shown";

  BlockListFixture f({}, stored);
  // Restored blocks come first and in stored order, then one separator, then the fresh active
  // block, which is back at the VornInput stage.
  EXPECT_EQ(f.kinds(), (std::vector<Kind>{Kind::Block, Kind::Block, Kind::Block,
                                          Kind::RestoredSeparator, Kind::Block}));
  auto completed = f.drain_of<event::BlockCompleted>();
  ASSERT_EQ(completed.size(), 3u);
  for (auto& c : completed) {
    EXPECT_TRUE(std::holds_alternative<event::block_type::Restored>(c.block_type));
  }
  EXPECT_EQ(f.list.bootstrap_stage(), BootstrapStage::VornInput);
  EXPECT_EQ(f.list.last_restored_completed_ts(), stored[2].completed_ts);

  const Block& first = *f.list.blocks()[0];
  EXPECT_EQ(first.pwd, "/home/u");
  EXPECT_EQ(first.prompt_grid.grid().absolute_row(AbsoluteRow(0))[0].fg, Color(NamedColor::Green));
  EXPECT_EQ(first.command_grid.contents_to_string(false, std::nullopt), "echo one");
  EXPECT_EQ(first.output_grid.contents_to_string(false, std::nullopt), "red word");
  const Row& row = first.output_grid.grid().absolute_row(AbsoluteRow(0));
  for (size_t c = 0; c < 3; ++c) {
    // Red is compared by palette slot, not as a Color value like the green of the prompt, so the
    // test does not depend on which form of the colour the stored text brings back.
    EXPECT_EQ(testing::palette_slot(row[c].fg), testing::palette_slot(NamedColor::Red)) << c;
  }
  // Column 4 is the "w" of "word", after the reset in the stored output, so the red must have
  // ended there.
  EXPECT_EQ(row[4].fg, Color(NamedColor::Foreground));
  EXPECT_EQ(first.start_ts, stored[0].start_ts);
  EXPECT_EQ(first.state(), BlockState::DoneWithExecution);

  const Block& third = *f.list.blocks()[2];
  EXPECT_EQ(third.exit_code(), 1u);
  EXPECT_TRUE(third.output_grid.is_empty());
  EXPECT_EQ(third.state(), BlockState::DoneWithNoExecution);
}

TEST(BlockList, RestoredBlocksAreMeasuredWithTheirOwnPromptSetting) {
  std::vector<SerializedBlock> stored = stored_session();
  // Two prompt rows make the settings measure differently: an honoured PS1 counts 2 rows, while
  // the builtin prompt counts 0.9. An item measured with the list's setting in place of the
  // block's would therefore be wrong when honor is false.
  stored[0].ps1 = testing::hex_of("two\r\nlines$ ");
  for (bool honor : {false, true}) {
    for (auto& block : stored) block.honor_ps1 = honor;
    BlockListFixture f({}, stored);  // the list itself honours PS1
    const std::vector<BlockHeightItem> items = f.items();
    for (size_t i = 0; i < stored.size(); ++i) {
      const Block& block = *f.list.blocks()[i];
      EXPECT_EQ(block.honor_ps1(), honor);
      EXPECT_EQ(items[i], BlockHeightItem::block(block.height())) << honor << " block " << i;
    }
  }
}

// The gap fills the screen below the old content. While the active block grows into it, the gap
// gives up the same height, which keeps the total constant; once the block is taller than the
// screen, the gap is removed.
TEST(BlockList, ClearScreenGapShrinksAsTheBlockGrows) {
  BlockListFixture f;
  f.bootstrap();
  ASSERT_FALSE(f.list.active_block().command_grid.started);
  ASSERT_EQ(f.list.active_block().height(), 0.0f);
  f.list.clear_visible_screen();
  std::vector<BlockHeightItem> items = f.items();
  ASSERT_GE(items.size(), 2u);
  // The active block has not started and has no height, so the gap takes all 40 lines and is
  // placed before it.
  EXPECT_EQ(items[items.size() - 2], BlockHeightItem::gap(40));
  EXPECT_EQ(items.back(), BlockHeightItem::block(0));
  EXPECT_EQ(f.wakeups(), 1u);
  const float total = f.total_height();

  f.list.start_active_block();
  f.feed("seq 100");
  f.scheduler->advance(50ms);
  // The 50ms wakeup makes the block visible without any output, so the tree has to be brought up
  // to date by hand. Later growth arrives through feed and updates the tree by itself.
  f.list.sync_active_block_height();
  f.list.preexec();
  for (int i = 0; i < 9; ++i) f.feed("x\r\n");
  const float grown = f.list.active_block().height();
  // One command row, nine rows of x and the row the cursor is on come to about 11, leaving a gap
  // of about 29. The bounds make sure the block has grown but is far from filling the 40 lines.
  ASSERT_GT(grown, 9.0f);
  ASSERT_LT(grown, 12.0f);
  ASSERT_TRUE(f.list.active_gap().has_value());
  EXPECT_FLOAT_EQ(f.list.active_gap()->height, 40 - grown);
  EXPECT_FLOAT_EQ(f.total_height(), total);

  // With these the output alone has 49 lines, more than the 40 the gap began with, so nothing of
  // it can remain.
  for (int i = 0; i < 40; ++i) f.feed("x\r\n");
  EXPECT_FALSE(f.list.active_gap().has_value());
  for (Kind kind : f.kinds()) EXPECT_NE(kind, Kind::Gap);
}

TEST(BlockList, ClearScreenAfterTheCommandStartedPutsTheGapBelow) {
  BlockListFixture f;
  f.list.clear_visible_screen();  // the first block is started at construction
  // An unstarted block gets the gap in front of it, a started one behind it, as the started block
  // here is the content being cleared away.
  EXPECT_EQ(f.kinds(), (std::vector<Kind>{Kind::Block, Kind::Gap}));
  EXPECT_EQ(f.list.active_gap()->index, 1u);
}

TEST(BlockList, BannersSitAboveTheActiveBlock) {
  BlockListFixture f;
  f.bootstrap();
  const std::vector<BlockHeightItem> before = f.items();
  f.list.add_inline_banner(7);
  f.list.add_inline_banner(9);
  std::vector<BlockHeightItem> items = f.items();
  ASSERT_EQ(items.size(), before.size() + 2);
  EXPECT_EQ(items[items.size() - 3], BlockHeightItem::inline_banner(7));
  EXPECT_EQ(items[items.size() - 2], BlockHeightItem::inline_banner(9));
  // A recorded position is one more than the item's zero-based slot. The items are now block, 7,
  // 9, block: banner 7 is in slot 1 and recorded as 2, banner 9 is in slot 2 and recorded as 3.
  EXPECT_EQ(f.list.banner_positions().at(7), items.size() - 2);
  EXPECT_EQ(f.list.banner_positions().at(9), items.size() - 1);

  f.list.remove_inline_banner(7);
  // Banner 9 has moved up to slot 1, so its record must drop from 3 to 2. A stale 3 would point at
  // the active block, and the next removal would take that out.
  EXPECT_EQ(f.list.banner_positions().at(9), items.size() - 2);
  f.list.remove_inline_banner(9);
  f.list.remove_inline_banner(9);  // no longer recorded: nothing happens
  EXPECT_EQ(f.items(), before);
}

// The gap lies before the banner, so removing it shifts the banner from position 3 to 2. The
// removal at the end goes through the recorded position, and the block count shows whether it hit
// a block in place of the banner.
TEST(BlockList, BannerPositionsStayTrueWhenTheGapGoes) {
  BlockListFixture f;
  f.bootstrap();
  f.list.clear_visible_screen();  // ... Gap, Block
  f.list.add_inline_banner(1);    // ... Gap, Banner, Block
  const size_t blocks = f.list.blocks().size();
  f.list.start_active_block();
  f.feed("yes");
  f.scheduler->advance(50ms);
  f.list.preexec();
  // Fifty lines outgrow the 40-line gap, which makes it vanish in the middle of the output,
  // without any call from the test.
  for (int i = 0; i < 50; ++i) f.feed("y\r\n");
  ASSERT_FALSE(f.list.active_gap().has_value());
  f.list.remove_inline_banner(1);
  for (Kind kind : f.kinds()) EXPECT_NE(kind, Kind::InlineBanner);
  EXPECT_EQ(f.list.block_heights().summary().block_count, blocks);
}

TEST(BlockList, ResetAndClearKeepsTheActiveBlockAsBlockZero) {
  BlockListFixture f;
  f.bootstrap();
  f.run("ls", "a\r\n");
  f.list.add_inline_banner(4);
  f.list.clear_visible_screen();
  // The literal is split because a hex escape takes every hex digit that follows: "\x1bc" would be
  // read as one escape, not as ESC and then "c".
  f.feed(
      "\x1b[3J\x1b"
      "c");  // clear saved lines, then a full reset (RIS)
  f.list.reset_and_clear();
  ASSERT_EQ(f.list.blocks().size(), 1u);
  // The surviving block had a higher index before; it is renumbered to match its new place in the
  // list.
  EXPECT_EQ(f.list.active_block().index(), 0u);
  EXPECT_EQ(f.kinds(), std::vector<Kind>{Kind::Block});
  EXPECT_TRUE(f.list.banner_positions().empty());
  EXPECT_FALSE(f.list.active_gap().has_value());
  EXPECT_FALSE(f.list.selection().has_value());
  EXPECT_EQ(f.list.next_non_hidden_block_from_index(0), std::nullopt);
  // The banner's record went with the reset, so a late removal must find nothing and leave the
  // only remaining item alone.
  f.list.remove_inline_banner(4);
  EXPECT_EQ(f.kinds(), std::vector<Kind>{Kind::Block});
}

TEST(BlockList, NonHiddenNeighbours) {
  BlockListFixture f;
  f.bootstrap();          // blocks 0 (VornInput, hidden) and 1
  f.run("ls", "a\r\n");   // block 1 shown
  f.run("pwd", "/\r\n");  // block 2 shown, block 3 active and empty
  // The search starts beyond the given index and skips blocks without height. From 2 there is only
  // the empty active block 3, and from 1 backwards only the hidden block 0, hence the two empty
  // results.
  EXPECT_EQ(f.list.next_non_hidden_block_from_index(0), BlockIndex(1));
  EXPECT_EQ(f.list.next_non_hidden_block_from_index(2), std::nullopt);
  EXPECT_EQ(f.list.prev_non_hidden_block_from_index(3), BlockIndex(2));
  EXPECT_EQ(f.list.prev_non_hidden_block_from_index(1), std::nullopt);
}

TEST(BlockList, PaddingChangeRelaysEveryBlock) {
  BlockListFixture f;
  // Gives the first block some text, so that it has a height to show once bootstrap blocks are
  // made visible.
  f.feed(" source /tmp/bootstrap\r\n");
  f.bootstrap();
  f.run("ls", "a\r\n");
  const float before = f.total_height();
  f.list.update_block_padding(BlockPadding{1, 0, 0, 0});
  for (const auto& block : f.list.blocks()) EXPECT_EQ(block->padding().padding_top, 1.0f);
  // All blocks take the new padding, but hidden and empty ones still measure zero, so the extra 1
  // counts once, for ls.
  EXPECT_FLOAT_EQ(f.total_height(), before + 1);  // one visible block
  f.list.update_show_bootstrap_block(true);
  EXPECT_GT(f.total_height(), before + 1);  // the bootstrap block is shown now
}

TEST(BlockList, ResizeReflowsEveryBlock) {
  BlockListFixture f;
  f.bootstrap();
  f.run("printf", std::string(100, 'x') + "\r\n");
  const Block& block = *f.list.blocks()[1];
  // 100 characters take two rows at 80 columns and three at 40.
  ASSERT_EQ(block.output_grid.len(), 2u);
  // Set only so that the resize has a selection to drop.
  f.list.set_selection(BlockListSelection{});
  f.list.resize(SizeInfo{10, 20, 40, 40});
  EXPECT_EQ(block.output_grid.len(), 3u);
  EXPECT_FALSE(f.list.selection().has_value());
  EXPECT_FLOAT_EQ(f.items()[1].height, block.height());
  EXPECT_EQ(f.list.size().columns, 40u);
}

TEST(BlockList, FinishedBlocksKeepOnlyTheirRowsThroughResizes) {
  std::string sixty;
  std::string sixty_text;
  for (int i = 1; i <= 60; ++i) {
    sixty += std::to_string(i) + "\r\n";
    sixty_text += (i > 1 ? "\n" : "") + std::to_string(i);
  }
  const std::string wrapped(100, 'x');
  struct Case {
    const char* command;
    std::string output;
    std::string text;
    // Output rows at 80, 40 and 120 columns.
    size_t rows[3];
  };
  // The row counts follow from the text alone: 100 characters need 2 rows at 80 columns, 3 at 40
  // and 1 at 120, while the short lines never wrap.
  const Case cases[] = {
      {"true", "", "", {0, 0, 0}},
      {"echo hi", "hi\r\n", "hi", {1, 1, 1}},
      {"seq 60", sixty, sixty_text, {60, 60, 60}},
      {"printf", wrapped + "\r\n", wrapped, {2, 3, 1}},
  };
  BlockListFixture f;  // 40 lines of 80 columns
  f.bootstrap();
  for (const Case& c : cases) f.run(c.command, c.output);
  const SizeInfo sizes[] = {SizeInfo{10, 20, 40, 80}, SizeInfo{10, 20, 40, 40},
                            SizeInfo{10, 20, 25, 120}};
  for (size_t s = 0; s < 3; ++s) {
    // The first pass checks the blocks as they finished, before any resize. The sizes then build
    // on each other, so the 120-column pass has to rejoin rows that the 40-column pass split.
    if (s > 0) f.list.resize(sizes[s]);
    const std::vector<BlockHeightItem> items = f.items();
    for (size_t i = 0; i < std::size(cases); ++i) {
      const Case& c = cases[i];
      // Block 0 belongs to the bootstrap, so case i is found in block i + 1.
      const Block& block = *f.list.blocks()[i + 1];
      SCOPED_TRACE(fmt::format("{} at {} columns", c.command, sizes[s].columns));
      for (const BlockGrid* section :
           {&block.prompt_grid, &block.command_grid, &block.output_grid}) {
        EXPECT_TRUE(section->grid().is_compact());
        // A finished section still reports the screen height of the current size, even though it
        // holds fewer rows.
        EXPECT_EQ(section->grid().screen_lines(), sizes[s].lines);
      }
      EXPECT_EQ(block.command_grid.contents_to_string(false, std::nullopt), c.command);
      EXPECT_EQ(block.output_grid.contents_to_string(false, std::nullopt), c.text);
      EXPECT_EQ(block.output_grid.len(), c.rows[s]);
      EXPECT_EQ(block.command_grid.len(), 1u);
      EXPECT_EQ(items[i + 1], BlockHeightItem::block(block.height()));
      EXPECT_FLOAT_EQ(block.output_grid_height(), static_cast<float>(c.rows[s]));
      // Only about the cells of the text are held (a resize's reflow may leave a cell more on a
      // row, and one marks where the cursor got to), never the screens the sections were made
      // with.
      const auto text_cells = static_cast<size_t>(
          std::count_if(c.text.begin(), c.text.end(), [](char ch) { return ch != '\n'; }));
      EXPECT_LE(testing::stored_cells(block.command_grid.grid()),
                std::string_view(c.command).size() + 1);
      EXPECT_LE(testing::stored_cells(block.output_grid.grid()), text_cells + c.rows[s] + 1);
    }
  }
  EXPECT_FALSE(f.list.active_block().command_grid.grid().is_compact());
  // The block list's own screen-sized grids are those of the active block only.
  EXPECT_EQ(f.list.active_block().output_grid.grid().lines(), 25u);
}

TEST(BlockList, TitlesAreNotGridOperations) {
  BlockListFixture f;
  // OSC 0 sets the title, and CSI 22;0t and 23;0t push and pop it. The first block is already
  // started, so any byte mistaken for text would show up in its command grid.
  f.feed("\x1b]0;title\x07\x1b[22;0t\x1b[23;0t");
  EXPECT_TRUE(f.list.active_block().command_grid.is_empty() ||
              f.list.active_block().command_grid.contents_to_string(false, std::nullopt).empty());
}

TEST(BlockList, WakeupMakesAStartedBlockVisible) {
  BlockListFixture f;
  f.bootstrap();
  f.list.start_active_block();
  f.feed("sleep 5");
  f.list.preexec();
  EXPECT_EQ(f.list.active_block().height(), 0.0f);
  f.scheduler->advance(50ms);
  EXPECT_GT(f.wakeups(), 0u);
  // No output follows the wakeup, so nothing else would carry the new height into the tree.
  f.list.sync_active_block_height();
  EXPECT_FLOAT_EQ(f.items().back().height, f.list.active_block().height());
  EXPECT_GT(f.items().back().height, 0.0f);
}

// Output that leaves the row count alone can still change the active block's height (it turned
// visible, counts its first row or has run long); the tree must follow without the owner
// re-measuring.
TEST(BlockList, OutputKeepsTheTreeTrueWhenOnlyTheHeightInputsMoved) {
  struct Case {
    const char* name;
    std::function<void(BlockListFixture&)> setup;  // ends just before the operation
    std::string_view output;                       // moves no row counted by the grid
  };
  auto script_execution = [](BlockListFixture& f) {
    f.list.block_finished(BlockFinishedValue{0});
    f.list.precmd(PrecmdValue{});
    ASSERT_EQ(f.list.active_block().bootstrap_stage(), BootstrapStage::ScriptExecution);
    f.list.start_active_block();
  };
  const Case cases[] = {
      {"wakeup shows the block",
       [](BlockListFixture& f) {
         f.bootstrap();
         f.list.start_active_block();
         f.feed("sleep 5");
         f.list.preexec();
         // A bare attribute reset prints nothing. Sent before the wakeup, it leaves the tree
         // holding the hidden block's zero height.
         f.feed("\x1b[m");
         ASSERT_EQ(f.list.active_block().height(), 0.0f);
         f.scheduler->advance(50ms);
       },
       "\x1b[1m"},
      {"first character of a script block",
       [&](BlockListFixture& f) {
         script_execution(f);
         f.feed("\x1b[m");
         ASSERT_EQ(f.list.active_block().height(), 0.0f);
       },
       "x"},
      {"script block turns long running",
       [&](BlockListFixture& f) {
         // Unlike a command after bootstrap, a script block is visible from its first character,
         // so only its long running state is left to change after 50ms.
         script_execution(f);
         f.feed("x");
         ASSERT_GT(f.list.active_block().height(), 0.0f);
         f.scheduler->advance(50ms);
       },
       "\x1b[m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The bottom padding of 1 is for the third case: a long running block uses a different bottom
    // padding, so its height changes though no row is added.
    BlockListFixture f(
        {.faster_blocks = false}, std::nullopt,
        BlockSize{SizeInfo{10, 20, 40, 80}, 10'000, BlockPadding{0, 0, 0, 1.0f}, 0.9f});
    c.setup(f);
    // A failed ASSERT inside a setup lambda returns only from that lambda, so the loop has to
    // notice it before going on with a half-prepared block.
    if (::testing::Test::HasFatalFailure()) continue;
    // Taken from the tree, not from the block, whose own height may already have moved during
    // setup. The checks below then show that the block differs from this old value and that the
    // tree caught up with it.
    const float before = f.items().back().height;
    f.feed(c.output);
    EXPECT_NE(f.list.active_block().height(), before);
    EXPECT_FLOAT_EQ(f.items().back().height, f.list.active_block().height());
  }
}

}  // namespace
}  // namespace vorn::terminal
