// A randomized check that the block list's height tree always agrees with a plain walk over
// its items and blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/terminal/model/blocks/block_list_test_support.h"

namespace vorn::terminal {
namespace {

using Kind = BlockHeightItem::Kind;

// Two independent routes to the same numbers are compared: a plain left-to-right sum over the
// items, and the tree's stored summary. The step number goes into each message, so a failure names
// the operation that caused it.
void expect_consistent(const testing::BlockListFixture& f, int step) {
  const std::vector<BlockHeightItem> items = f.items();
  const auto& blocks = f.list.blocks();
  float linear = 0;
  size_t block = 0;
  size_t gaps = 0;
  for (size_t k = 0; k < items.size(); ++k) {
    linear += items[k].height;
    if (items[k].kind == Kind::Gap) ++gaps;
    if (items[k].kind == Kind::InlineBanner) {
      auto recorded = f.list.banner_positions().find(items[k].banner_id);
      ASSERT_NE(recorded, f.list.banner_positions().end()) << step;
      // A banner's recorded position is the count of items up to and including it, one more than
      // its index: a banner at index 0 is recorded as 1.
      EXPECT_EQ(recorded->second, k + 1) << step;
    }
    // Gaps, separators and banners add to the linear height but have no entry in `blocks`, so the
    // block counter stands still for them.
    if (items[k].kind != Kind::Block) continue;
    ASSERT_LT(block, blocks.size()) << step;
    EXPECT_NEAR(items[k].height, blocks[block]->height(), kHeightEpsilon)
        << step << " block " << block;
    ++block;
  }
  EXPECT_EQ(block, blocks.size()) << step;
  EXPECT_LE(gaps, 1u) << step;
  const BlockHeightSummary& summary = f.list.block_heights().summary();
  EXPECT_EQ(summary.total_count, items.size()) << step;
  EXPECT_EQ(summary.block_count, blocks.size()) << step;
  // The tree adds the floats in another grouping than the loop, so the tolerance grows with the
  // height: 0.5 at 500 lines, and never below 0.001.
  EXPECT_NEAR(summary.height, linear, 1e-3f * std::max(1.0f, linear)) << step;
  // The loop above proves that banner items have a map entry; this one proves the reverse, that no
  // entry outlives its item.
  for (auto [id, position] : f.list.banner_positions()) {
    ASSERT_LE(position, items.size()) << step;
    EXPECT_EQ(items[position - 1], BlockHeightItem::inline_banner(id)) << step;
  }
  if (const auto& gap = f.list.active_gap()) {
    // Unlike a banner's position, the gap's index counts from 0 and is used as it is.
    ASSERT_LT(gap->index, items.size()) << step;
    EXPECT_EQ(items[gap->index].kind, Kind::Gap) << step;
    EXPECT_FLOAT_EQ(items[gap->index].height, gap->height) << step;
  }
}

// Fixed seeds make a failing walk repeatable, and seed 2 runs with blocks finalized as soon as
// their hook arrives.
TEST(BlockListModel, HeightIndexEqualsALinearSum) {
  bool saw_gap = false;
  bool saw_banner = false;
  size_t most_blocks = 0;
  for (uint32_t seed : {1u, 2u, 3u}) {
    std::mt19937 rng(seed);
    testing::BlockListFixture f(BlockListOptions{.faster_blocks = seed == 2}, std::nullopt,
                                BlockSize{SizeInfo{10, 20, 12, 40}, 30, BlockPadding{}, 0.9f});
    int resizes = 0;
    // Yields 0 to n - 1. The engine's sequence is fixed by the standard, while that of the library
    // distributions is not, so the modulo keeps the walk the same on all platforms.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    static constexpr std::string_view kOutputs[] = {
        "word ",
        "\r\n",
        "\x1b[31mred\x1b[0m\r\n",
        "\xe4\xb8\xad\xe6\x96\x87",
        "\x1b[2J",
        "\x1b[A",
        "\x1b[5;3H",
        "\r\n\r\n\r\n",
        "\t|",
        "\x1b[K",
    };
    // Operations come in no shell-like order: a block may finish before it was started, and the
    // heights must still agree.
    for (int step = 0; step < 500; ++step) {
      switch (pick(16)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
          f.feed(kOutputs[pick(std::size(kOutputs))]);
          break;
        case 5:
          f.list.start_active_block();
          break;
        case 6:
          f.list.preexec();
          break;
        case 7:
          f.list.block_finished(BlockFinishedValue{static_cast<uint64_t>(pick(3))});
          break;
        case 8: {
          PrecmdValue prompt;
          if (pick(2)) prompt.ps1 = testing::hex_of("\x1b[32m$ ");
          f.list.precmd(prompt);
          break;
        }
        case 9:
          f.list.clear_visible_screen();
          break;
        case 10:
          // With four ids, adding one that is already present and removing one that is absent both
          // come up.
          f.list.add_inline_banner(static_cast<uint64_t>(pick(4)));
          break;
        case 11:
          f.list.remove_inline_banner(static_cast<uint64_t>(pick(4)));
          break;
        case 12:
          // The owner re-measures when a wakeup arrives.
          f.scheduler->advance(std::chrono::milliseconds(pick(70)));
          if (f.wakeups() > 0) f.list.sync_active_block_height();
          break;
        case 13:
          f.list.update_block_padding(
              BlockPadding{0.1f * static_cast<float>(pick(5)), 0.25f, 0.5f, 0.5f});
          break;
        case 14:
          // About one step in 160 resets the list. More would keep it from growing past the block
          // count expected at the end.
          if (pick(10) == 0) f.list.reset_and_clear();
          if (pick(10) == 0) f.list.bootstrapped(BootstrappedValue{});
          break;
        case 15:
          if (pick(2)) {
            f.list.update_show_bootstrap_block(pick(2) == 0);
          } else if (step < 250 && resizes++ < 3) {  // re-lays out every grid: costly
            f.list.resize(SizeInfo{10, 20, static_cast<size_t>(10 + pick(4)),
                                   static_cast<size_t>(30 + pick(20))});
          }
          break;
      }
      expect_consistent(f, step);
      // An ASSERT in the helper leaves just the helper, so the walk has to stop itself here.
      if (::testing::Test::HasFailure()) return;
      saw_gap = saw_gap || f.list.active_gap().has_value();
      saw_banner = saw_banner || !f.list.banner_positions().empty();
      most_blocks = std::max(most_blocks, f.list.blocks().size());
    }
  }
  // The walk reached the states worth checking.
  EXPECT_TRUE(saw_gap);
  EXPECT_TRUE(saw_banner);
  EXPECT_GT(most_blocks, 10u);
}

}  // namespace
}  // namespace vorn::terminal
