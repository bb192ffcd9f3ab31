/*
 * Checks which items a filtering cursor visits and how many filter calls it spends getting there,
 * since skipping whole subtrees is its purpose. The filter counts its own calls, and the tree
 * shapes are asserted first because the expected counts follow from them. Positions are checked
 * along with items, as skipped entries still have to be counted. The last test covers plain cursor
 * iteration, which needs no seek beforehand.
 */
#include "base/sum_tree/filter_cursor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "base/sum_tree/test_items.h"

namespace base::sum_tree::testing {
namespace {

// Passes summaries holding a value of at least `threshold`, counting its calls.
struct AtLeast {
  int threshold;
  // The cursor keeps its own copy of the filter, so the count lives outside it, where a test can
  // read and reset it.
  int* calls;
  bool operator()(const TestSummary& summary) const {
    ++*calls;
    return summary.max_value >= threshold;
  }
};

using Filtered = FilterCursor<AtLeast, TestItem, Count>;

std::optional<int> current_value(const Filtered& cursor) {
  const TestItem* item = cursor.item();
  return item ? std::optional<int>(item->value) : std::nullopt;
}

// 144 items in twelve full leaves under one root; only the given items have value 1.
Tree marked_tree(const std::vector<int>& marked) {
  std::vector<TestItem> items(144, TestItem{0, 1});
  for (int index : marked) items[index].value = 1;
  return tree_of(items);
}

TEST(FilterCursorTest, SkipsFailingSubtreesWithOneCallEach) {
  const Tree tree = marked_tree({30, 100});
  ASSERT_EQ(shape(tree), "[12 12 12 12 12 12 12 12 12 12 12 12]");
  int calls = 0;
  Filtered cursor(tree, AtLeast{1, &calls});
  // The root, leaves 0 to 2, items 0 to 6 of leaf 2.
  EXPECT_EQ(calls, 11);
  // Leaf 2 begins at item 24, so its item 6 is item 30 of the sequence. The two leaves skipped
  // before it still count towards the position.
  EXPECT_EQ(cursor.item(), &tree.node().child_trees()[2].node().items()[6]);
  EXPECT_EQ(cursor.sum_position().value, 30u);

  struct Step {
    std::optional<int> index;  // the item's position in the sequence, none past the end
    int calls;
  };
  // Items 7 to 11 of leaf 2, leaves 3 to 8, items 0 to 4 of leaf 8; then items 5 to 11 and
  // leaves 9 to 11.
  const Step steps[] = {{100, 16}, {std::nullopt, 10}, {std::nullopt, 0}};
  // Item 100 is item 4 of leaf 8, as 8 * 12 + 4 = 100, so reaching it takes 5 + 6 + 5 = 16 calls.
  // Running off the end takes 7 + 3 = 10. After that the stack is empty and the cursor past the
  // end, so `next` returns without asking the filter.
  for (const Step& step : steps) {
    calls = 0;
    cursor.next();
    EXPECT_EQ(calls, step.calls);
    if (step.index) {
      EXPECT_EQ(current_value(cursor), 1);
      EXPECT_EQ(cursor.sum_position().value, static_cast<std::size_t>(*step.index));
    } else {
      EXPECT_EQ(cursor.item(), nullptr);
    }
  }
}

TEST(FilterCursorTest, NothingPassing) {
  const Tree tree = marked_tree({});
  int calls = 0;
  Filtered cursor(tree, AtLeast{1, &calls});
  // The root's summary fails, so the constructor goes straight past the end without looking at a
  // single leaf, and `next` adds no call.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(cursor.item(), nullptr);
  cursor.next();
  EXPECT_EQ(cursor.item(), nullptr);
  EXPECT_EQ(calls, 1);
}

TEST(FilterCursorTest, EmptyTreeEitherWay) {
  const Tree tree;
  int calls = 0;
  Filtered rejecting(tree, AtLeast{1, &calls});
  EXPECT_EQ(rejecting.item(), nullptr);
  // No int is below INT_MIN, so even an empty tree's summary passes and the constructor descends
  // into a tree with nothing to stand on.
  Filtered accepting(tree, AtLeast{INT_MIN, &calls});
  EXPECT_EQ(accepting.item(), nullptr);
  accepting.next();
  EXPECT_EQ(accepting.item(), nullptr);
}

TEST(FilterCursorTest, PassingEverythingIsThePlainWalk) {
  const Tree tree = tree_of(items_counting(500));
  int calls = 0;
  Filtered cursor(tree, AtLeast{INT_MIN, &calls});
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(current_value(cursor), i);
    ASSERT_EQ(cursor.sum_position().value, static_cast<std::size_t>(i));
    cursor.next();
  }
  EXPECT_EQ(cursor.item(), nullptr);
}

TEST(FilterCursorTest, InconsistentFilterStandsOnNoItemAndMovesOn) {
  const Tree tree = tree_of(items_counting(24));
  ASSERT_EQ(shape(tree), "[12 12]");
  // Nodes pass, items never do.
  auto nodes_only = [](const TestSummary& summary) { return summary.count >= 2; };
  FilterCursor<decltype(nodes_only), TestItem, Count> cursor(tree, nodes_only);
  EXPECT_EQ(cursor.item(), nullptr);
  // The walk entered the first leaf, counted its 12 failing items and stopped at the leaf's end. A
  // null item here does not yet mean past the end.
  EXPECT_EQ(cursor.sum_position().value, 12u);
  // Leaves the used-up first leaf and enters the second, whose 12 items also fail, so the position
  // becomes 24. The `next` after this one empties the stack.
  cursor.next();
  EXPECT_EQ(cursor.item(), nullptr);
  EXPECT_EQ(cursor.sum_position().value, 24u);
  cursor.next();
  EXPECT_EQ(cursor.item(), nullptr);
}

TEST(CursorIterationTest, YieldsFromTheCurrentItemToTheEnd) {
  const Tree three = tree_of(items_counting(3));
  auto fresh = three.cursor<Count, Empty>();
  // `next_item` returns the current item and then moves on, and on a fresh cursor it starts from
  // the first.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fresh.next_item()->value, i);
  EXPECT_EQ(fresh.next_item(), nullptr);
  EXPECT_EQ(fresh.next_item(), nullptr);

  const Tree tree = tree_of(items_counting(40));
  auto sought = tree.cursor<Count, Empty>();
  // Right bias at count 25 passes items 0 to 24, so item 25 is the first one returned.
  sought.seek({25}, Bias::Right);
  for (int i = 25; i < 40; ++i) EXPECT_EQ(sought.next_item()->value, i);
  EXPECT_EQ(sought.next_item(), nullptr);

  auto past_end = tree.cursor<Count, Empty>();
  // The tree counts only 40, so target 41 leaves the cursor past the end with nothing to return.
  past_end.seek({41}, Bias::Right);
  EXPECT_EQ(past_end.next_item(), nullptr);

  const Tree empty;
  auto on_empty = empty.cursor<Count, Empty>();
  EXPECT_EQ(on_empty.next_item(), nullptr);
}

}  // namespace
}  // namespace base::sum_tree::testing
