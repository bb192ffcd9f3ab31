#include "app/terminal/model/blocks/block_finishing.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/terminal/model/blocks/block_list_test_support.h"
#include "app/terminal/model/grid/test_terminal.h"

namespace vorn::terminal {
namespace {

using testing::BlockListFixture;

// The records of the completions sent so far, oldest first.
std::vector<SerializedBlock> records(BlockListFixture& f) {
  std::vector<SerializedBlock> out;
  for (auto& completed : f.drain_of<event::BlockCompleted>()) {
    if (auto* user = std::get_if<event::block_type::User>(&completed.block_type)) {
      out.push_back(*user->serialized_block);
    }
  }
  return out;
}

struct LongOutput {
  const char* name;
  std::string bytes;
};

std::vector<LongOutput> long_outputs() {
  std::string numbered;
  for (int i = 0; i < 5'600; ++i) numbered += fmt::format("line {}\r\n", i);
  // At 80 columns the wide character after 79 cells starts the next row, which the text of the
  // row before completes; colours, styles, hidden text and tabs on every row.
  std::string styled;
  for (int i = 0; i < 700; ++i) {
    styled += std::string(79, 'a') + "日\x1b[1;38;5;196mbold\x1b[0m \x1b[48;2;1;2;3mrgb\x1b[0m" +
              "\x1b[8msecret\x1b[0m\tafter tab e\u0301\r\n";
  }
  return {{"numbered lines past the rows kept", numbered},
          {"styled rows and wide characters at their ends", styled}};
}

// Two lists given the same commands: `stepped` finishes its blocks in steps, `whole` at once.
struct Twins {
  explicit Twins(const LongOutput& output) {
    for (BlockListFixture* f : {&stepped, &whole}) {
      f->bootstrap();
      f->drain();
      f->run("long", output.bytes);
    }
    whole.list.finish_blocks();
  }
  const Block& long_block(BlockListFixture& f) const { return *f.list.blocks()[1]; }
  BlockListFixture stepped;
  BlockListFixture whole;
};

TEST(BlockFinishing, ALongOutputIsFinishedInStepsIntoTheRecordWrittenAtOnce) {
  const size_t budgets[] = {1, 80 * 7 + 3, BlockFinishing::kCellsPerStep};
  for (const LongOutput& output : long_outputs()) {
    for (size_t budget : budgets) {
      SCOPED_TRACE(fmt::format("{}, {} cells a step", output.name, budget));
      Twins twins(output);
      const Block& block = twins.long_block(twins.stepped);
      const std::string text =
          twins.long_block(twins.whole).output_grid.contents_to_string(true, std::nullopt);
      ASSERT_TRUE(twins.stepped.list.has_blocks_to_finish());
      size_t steps = 0;
      while (twins.stepped.list.has_blocks_to_finish()) {
        // Between steps the block reads as it will when finished, and nothing is sent yet.
        if (steps % 509 == 0) {
          EXPECT_EQ(block.output_grid.contents_to_string(true, std::nullopt), text) << steps;
          EXPECT_TRUE(records(twins.stepped).empty()) << steps;
        }
        twins.stepped.list.finish_blocks_step(budget);
        ++steps;
      }
      EXPECT_GT(steps, 1u);
      const std::vector<SerializedBlock> stepped = records(twins.stepped);
      const std::vector<SerializedBlock> whole = records(twins.whole);
      ASSERT_EQ(stepped.size(), 1u);
      EXPECT_EQ(stepped, whole);
      // The styled text written at once, from the rows as they are now.
      EXPECT_EQ(stepped[0], SerializedBlock::from(block));
      EXPECT_TRUE(block.output_grid.grid().is_compact());
      EXPECT_EQ(block.output_grid.grid().lines(),
                twins.long_block(twins.whole).output_grid.grid().lines());
      EXPECT_EQ(testing::stored_cells(block.output_grid.grid()),
                testing::stored_cells(twins.long_block(twins.whole).output_grid.grid()));
    }
  }
}

// What can reach a block list while a block is half finished: nothing is lost or reordered, and
// every record is the one finishing at once gives.
TEST(BlockFinishing, EventsBetweenStepsKeepEveryRecordInOrder) {
  struct Happening {
    const char* name;
    std::function<void(BlockListFixture&)> happen;
  };
  const Happening happenings[] = {
      {"a resize",
       [](BlockListFixture& f) {
         f.list.resize(SizeInfo{10, 20, 30, 50});
       }},
      {"a clear", [](BlockListFixture& f) { f.list.reset_and_clear(); }},
      {"a clear of the visible screen", [](BlockListFixture& f) { f.list.clear_visible_screen(); }},
      {"the next command", [](BlockListFixture& f) { f.run("echo next", "next\r\n"); }},
      {"the next long command",
       [](BlockListFixture& f) { f.run("long again", long_outputs()[1].bytes); }},
  };
  for (const Happening& happening : happenings) {
    SCOPED_TRACE(happening.name);
    Twins twins(long_outputs()[0]);
    for (int i = 0; i < 3; ++i) twins.stepped.list.finish_blocks_step();
    ASSERT_TRUE(twins.stepped.list.has_blocks_to_finish());
    for (BlockListFixture* f : {&twins.stepped, &twins.whole}) {
      happening.happen(*f);
      f->list.finish_blocks();
    }
    const std::vector<SerializedBlock> stepped = records(twins.stepped);
    EXPECT_EQ(stepped, records(twins.whole));
    ASSERT_FALSE(stepped.empty());
    EXPECT_EQ(stepped[0].stylized_command, "long\r\n");
    const auto& blocks = twins.stepped.list.blocks();
    const auto& whole_blocks = twins.whole.list.blocks();
    ASSERT_EQ(blocks.size(), whole_blocks.size());
    for (size_t i = 0; i + 1 < blocks.size(); ++i) {
      EXPECT_TRUE(blocks[i]->output_grid.grid().is_compact()) << i;
      EXPECT_EQ(blocks[i]->output_grid.contents_to_string(true, std::nullopt),
                whole_blocks[i]->output_grid.contents_to_string(true, std::nullopt))
          << i;
    }
  }
}

}  // namespace
}  // namespace vorn::terminal
