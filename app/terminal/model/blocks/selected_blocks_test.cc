/*
 * Checks how clicks change the selection ranges, and that sorting and cardinality read them
 * correctly. Toggling is table-driven, while the other tests build selections directly from
 * ranges.
 */
#include "app/terminal/model/blocks/selected_blocks.h"

#include <gtest/gtest.h>

namespace vorn::terminal {
namespace {

using Ranges = std::vector<SelectedBlockRange>;

// The neighbours are given by hand, since the selection knows nothing of hidden blocks; `name`
// labels a failing row.
struct ToggleCase {
  const char* name;
  Ranges before;
  uint64_t index;
  std::optional<BlockIndex> next;
  std::optional<BlockIndex> prior;
  Ranges after;
};

// The expected lists fix order and direction as well as coverage: a split puts the far piece
// first, and a merge of {1, 3} and {5, 7} reads {1, 7}.
TEST(SelectedBlocks, Toggle) {
  const ToggleCase cases[] = {
      {"select into empty", {}, 4, std::nullopt, std::nullopt, {{4, 4}}},
      {"deselect the only block", {{4, 4}}, 4, std::nullopt, std::nullopt, {}},
      {"split in the middle", {{1, 3}}, 2, 3, 1, {{3, 3}, {1, 1}}},
      {"drop the last block", {{1, 3}}, 3, 4, 2, {{1, 2}}},
      {"drop the first block", {{1, 3}}, 1, 2, std::nullopt, {{2, 3}}},
      {"upwards: drop the first block", {{3, 1}}, 3, std::nullopt, 2, {{2, 1}}},
      {"upwards: split", {{3, 1}}, 2, 3, 1, {{1, 1}, {3, 3}}},
      {"join two ranges", {{1, 3}, {5, 7}}, 4, 5, 3, {{1, 7}}},
      {"extend at the end", {{5, 7}}, 8, std::nullopt, 7, {{5, 8}}},
      {"extend at the start", {{5, 7}}, 4, 5, 3, {{4, 7}}},
      {"extend an upwards range", {{7, 5}}, 4, 5, std::nullopt, {{7, 4}}},
      // Block 4 is hidden: block 5's prior neighbour is 3.
      {"join across a hidden block", {{1, 3}, {6, 6}}, 5, 6, 3, {{1, 6}}},
      {"neighbours in one range", {{1, 5}}, 9, 5, 5, {{1, 5}, {9, 9}}},
  };
  // A fresh selection for each row keeps one case from affecting the next.
  for (const ToggleCase& c : cases) {
    SelectedBlocks selected(c.before);
    selected.toggle(c.index, c.next, c.prior);
    EXPECT_EQ(selected.ranges(), c.after) << c.name;
  }
}

TEST(SelectedBlocks, SortedRangesIsStableAndLeavesTheRanges) {
  // {2, 1} has its low end at 1, so it ties with {1, 3} and must stay behind it.
  SelectedBlocks selected(Ranges{{5, 5}, {1, 3}, {2, 1}});
  EXPECT_EQ(selected.sorted_ranges(), (Ranges{{1, 3}, {2, 1}, {5, 5}}));
  EXPECT_EQ(selected.ranges(), (Ranges{{5, 5}, {1, 3}, {2, 1}}));
}

TEST(SelectedBlocks, Cardinality) {
  EXPECT_EQ(SelectedBlocks().cardinality(), BlockSelectionCardinality::None);
  EXPECT_EQ(SelectedBlocks(Ranges{{2, 2}}).cardinality(), BlockSelectionCardinality::One);
  EXPECT_EQ(SelectedBlocks(Ranges{{2, 3}}).cardinality(), BlockSelectionCardinality::Many);
  // Two single-block ranges are Many, although each alone would be One.
  EXPECT_EQ(SelectedBlocks(Ranges{{2, 2}, {4, 4}}).cardinality(), BlockSelectionCardinality::Many);
  EXPECT_EQ(to_string(BlockSelectionCardinality::Many), "Many");
}

}  // namespace
}  // namespace vorn::terminal
