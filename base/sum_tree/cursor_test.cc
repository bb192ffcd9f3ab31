/*
 * Pins down where a cursor over a summed tree lands, what it reports there and how it moves,
 * against positions worked out by hand. The test items carry their index as value, so the value
 * found tells which item the cursor stands on. Cursors here seek by extent and accumulate a count,
 * and checking both shows when the two drift apart. Reading and stepping need a seek first, while
 * slices and summaries also work from a fresh cursor. The death tests expect the process to stop
 * when that order or the depth limit is broken.
 */
#include "base/sum_tree/cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "base/sum_tree/test_items.h"

namespace base::sum_tree::testing {
namespace {

using ExtentCursor = Cursor<TestItem, Extent, Count>;

// The value of the item the cursor stands on, if any.
std::optional<int> current_value(const ExtentCursor& cursor) {
  const TestItem* item = cursor.item();
  return item ? std::optional<int>(item->value) : std::nullopt;
}

TEST(CursorTest, SeekStopsByBias) {
  // `item` is the expected index, none past the end, and `seek_position` is where that item
  // starts, or the total extent past the end. With an item under the cursor, `result` is true when
  // the target is exactly its start under right bias, or exactly its end under left bias.
  struct Case {
    std::vector<std::uint32_t> extents;
    std::uint64_t target;
    Bias bias;
    std::optional<int> item;
    std::uint64_t seek_position;
    bool result;
  };
  // The items cover 0 to 3, nothing at 3, and 3 to 5. For target 3, right bias passes both items
  // that end at 3 and stops on item 2, while left bias stops on the first item whose end reaches
  // 3, item 0.
  const std::vector<std::uint32_t> worked = {3, 0, 2};
  const Case cases[] = {
      {worked, 3, Bias::Right, 2, 3, true},
      {worked, 3, Bias::Left, 0, 0, true},
      {worked, 4, Bias::Right, 2, 3, false},
      {worked, 4, Bias::Left, 2, 3, false},
      {worked, 5, Bias::Right, std::nullopt, 5, true},
      {worked, 5, Bias::Left, 2, 3, true},
      {worked, 7, Bias::Right, std::nullopt, 5, false},
      {worked, 7, Bias::Left, std::nullopt, 5, false},
      {worked, 1, Bias::Right, 0, 0, false},
      // Leading items without extent: right bias passes them all, left stops on the first.
      {{0, 0, 0, 4}, 0, Bias::Right, 3, 0, true},
      {{0, 0, 0, 4}, 0, Bias::Left, 0, 0, true},
      {{}, 0, Bias::Right, std::nullopt, 0, true},
      {{}, 0, Bias::Left, std::nullopt, 0, true},
      {{}, 1, Bias::Right, std::nullopt, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "target " << c.target << " bias " << (c.bias == Bias::Left ? "left" : "right")
                 << " over " << c.extents.size() << " items");
    const Tree tree = tree_of(items_with_extents(c.extents));
    ExtentCursor cursor = tree.cursor<Extent, Count>();
    EXPECT_EQ(cursor.seek({c.target}, c.bias), c.result);
    EXPECT_EQ(current_value(cursor), c.item);
    EXPECT_EQ(cursor.seek_position().value, c.seek_position);
    EXPECT_EQ(cursor.past_end(), !c.item.has_value());
  }
}

TEST(CursorTest, SummaryOfTheWorkedExample) {
  const Tree tree = tree_of(items_with_extents({3, 0, 2}));
  ExtentCursor right = tree.cursor<Extent, Count>();
  // Items 0 and 1 both end at 3 and are passed, giving 2. Left bias below stops on item 0 before
  // passing anything, giving 0.
  EXPECT_EQ(right.summary<Count>({3}, Bias::Right).value, 2u);
  // A summary moves its cursor to the target, so the second one needs a cursor of its own.
  ExtentCursor left = tree.cursor<Extent, Count>();
  EXPECT_EQ(left.summary<Count>({3}, Bias::Left).value, 0u);
}

TEST(CursorTest, SeeksAreIndependentOfThePreviousPosition) {
  const Tree tree = tree_of(items_counting(500));
  ExtentCursor fresh = tree.cursor<Extent, Count>();
  fresh.seek({123}, Bias::Right);
  ExtentCursor reused = tree.cursor<Extent, Count>();
  reused.seek({400}, Bias::Right);
  // Going back from 400 to 123 must drop what was summed on the way to 400. A leftover would show
  // in the count compared below even if the item were right.
  reused.seek({123}, Bias::Right);
  EXPECT_EQ(current_value(reused), current_value(fresh));
  EXPECT_EQ(reused.sum_position(), fresh.sum_position());
}

TEST(CursorTest, StepsOverLeafBoundariesBothWays) {
  std::vector<std::uint32_t> extents;
  for (int i = 0; i < 300; ++i) extents.push_back(i % 3);
  const Tree tree = tree_of(items_with_extents(extents));
  // A root directly over leaves holds at most 12 * 12 = 144 items, so 300 need another level and
  // the walk also crosses between subtrees.
  ASSERT_GE(tree.height(), 2);

  ExtentCursor cursor = tree.cursor<Extent, Count>();
  // Item 0 has no extent, so right bias would pass it and start the walk on item 1.
  cursor.seek({0}, Bias::Left);
  std::uint64_t start = 0;
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(current_value(cursor), i);
    ASSERT_EQ(cursor.seek_position().value, start);
    // Items 0 and 1 both start at extent 0, and items 3 and 4 both at 3, so only the count tells
    // such neighbours apart.
    ASSERT_EQ(cursor.sum_position().value, static_cast<std::size_t>(i));
    start += extents[i];
    cursor.next();
  }
  EXPECT_TRUE(cursor.past_end());
  EXPECT_EQ(cursor.sum_position().value, 300u);
  EXPECT_EQ(cursor.end().value, 300u);
  // Stepping again past the end must change nothing: the first `prev` below still has to land on
  // item 299.
  cursor.next();
  EXPECT_TRUE(cursor.past_end());

  for (int i = 299; i >= 0; --i) {
    cursor.prev();
    // Until this subtraction `start` is the end of item `i`, the place the cursor has just stepped
    // back over.
    start -= extents[i];
    ASSERT_EQ(current_value(cursor), i);
    ASSERT_EQ(cursor.seek_position().value, start);
    ASSERT_EQ(cursor.sum_position().value, static_cast<std::size_t>(i));
  }
  EXPECT_EQ(cursor.end().value, 1u);

  // Before the first item, and back onto it.
  cursor.prev();
  // Having no item while not being past the end is what tells the place before the first item from
  // the one after the last.
  EXPECT_EQ(cursor.item(), nullptr);
  EXPECT_FALSE(cursor.past_end());
  cursor.next();
  EXPECT_EQ(current_value(cursor), 0);
  EXPECT_EQ(cursor.seek_position().value, 0u);
}

// The item before the cursor's, read without moving, is the one a step back stands on: at
// every item of a tree several levels deep (the first item of a leaf has its neighbour in
// another leaf), past the end, and before the first item.
TEST(CursorTest, ItemBeforeIsWhereAStepBackGoes) {
  const Tree tree = tree_of(items_counting(300));
  ASSERT_GE(tree.height(), 2);
  for (std::uint64_t target = 0; target <= 300; ++target) {
    ExtentCursor cursor = tree.cursor<Extent, Count>();
    // Each item has extent 1, so right bias stands on item `target`, and target 300 is past the
    // end.
    cursor.seek({target}, Bias::Right);
    const TestItem* before = cursor.item_before();
    // The step is taken on a copy. The comparison below is of pointers, so both ways must reach
    // the same stored item, not just an equal value.
    ExtentCursor back = cursor;
    back.prev();
    ASSERT_EQ(before, back.item()) << target;
    ASSERT_EQ(before ? std::optional<int>(before->value) : std::nullopt,
              target > 0 ? std::optional<int>(static_cast<int>(target) - 1) : std::nullopt);
  }
  const Tree none;
  ExtentCursor empty = none.cursor<Extent, Count>();
  empty.seek({0}, Bias::Right);
  EXPECT_EQ(empty.item_before(), nullptr);
}

TEST(CursorTest, PrevFromPastTheEndOfAnEmptyTreeStandsOnNothing) {
  const Tree tree;
  ExtentCursor cursor = tree.cursor<Extent, Count>();
  cursor.seek({0}, Bias::Right);
  EXPECT_TRUE(cursor.past_end());
  // The two ends stay distinct even with no items between them: stepping back clears `past_end`.
  cursor.prev();
  EXPECT_EQ(cursor.item(), nullptr);
  EXPECT_FALSE(cursor.past_end());
}

TEST(CursorTest, SliceAndSuffixFromTheEnds) {
  const Tree tree = tree_of(items_counting(100));
  ExtentCursor whole = tree.cursor<Extent, Count>();
  // Without a seek, the slice begins at the first item. It leaves the cursor at its target, so
  // nothing remains for the suffix or for a summary up to 200.
  EXPECT_EQ(items_of(whole.slice({100}, Bias::Right)), items_counting(100));
  EXPECT_TRUE(whole.past_end());
  EXPECT_TRUE(whole.suffix().is_empty());
  EXPECT_EQ(whole.summary<Count>({200}, Bias::Right).value, 0u);

  const Tree wide = tree_of(items_with_extents({5, 5}));
  ExtentCursor inside = wide.cursor<Extent, Count>();
  // Item 0 ends at 5, beyond the target 2. Slices take whole items, so this one is empty and the
  // cursor stays on item 0.
  EXPECT_TRUE(inside.slice({2}, Bias::Right).is_empty());
  EXPECT_EQ(current_value(inside), 0);
  // A target behind the current item's end passes nothing.
  EXPECT_EQ(inside.summary<Count>({1}, Bias::Right).value, 0u);
  EXPECT_EQ(current_value(inside), 0);
  // Item 0 ends exactly at 5, so right bias passes it, counts 1 and moves on to item 1.
  EXPECT_EQ(inside.summary<Count>({5}, Bias::Right).value, 1u);
  EXPECT_EQ(current_value(inside), 1);
}

TEST(CursorTest, SliceSharesWholeSubtreesWithTheSource) {
  const Tree tree = tree_of(items_counting(1000));
  ExtentCursor cursor = tree.cursor<Extent, Count>();
  cursor.seek({5}, Bias::Right);
  // The cursor stands on item 5 and the slice stops before item 995, leaving 995 - 5 = 990 items.
  const Tree middle = cursor.slice({995}, Bias::Right);
  EXPECT_EQ(middle.summary().count, 990u);
  std::set<const Tree::NodeType*> source_nodes;
  // The lambda calls itself through the captured `walk`, which therefore needs a declared type
  // rather than `auto`.
  std::function<void(const Tree&, const std::function<void(const Tree::NodeType*)>&)> walk =
      [&](const Tree& t, const std::function<void(const Tree::NodeType*)>& visit) {
        visit(&t.node());
        if (!t.node().is_leaf()) {
          for (const Tree& child : t.node().child_trees()) walk(child, visit);
        }
      };
  walk(tree, [&](const Tree::NodeType* node) { source_nodes.insert(node); });
  std::size_t shared = 0;
  // Both trees are still alive, so an equal address means the very same node and not a copy placed
  // in reused memory.
  walk(middle, [&](const Tree::NodeType* node) { shared += source_nodes.count(node); });
  EXPECT_GT(shared, 0u);
}

TEST(CursorDeathTest, AccessBeforeSeekingStops) {
  const Tree tree = tree_of(items_counting(3));
  const std::function<void(ExtentCursor&)> uses[] = {
      [](ExtentCursor& c) { c.item(); }, [](ExtentCursor& c) { c.item_summary(); },
      [](ExtentCursor& c) { c.end(); },  [](ExtentCursor& c) { c.next(); },
      [](ExtentCursor& c) { c.prev(); }, [](ExtentCursor& c) { c.item_before(); },
  };
  for (const auto& use : uses) {
    ExtentCursor cursor = tree.cursor<Extent, Count>();
    // The call runs in a child process, so its death leaves this loop free to try the next use.
    EXPECT_DEATH(use(cursor), "Must seek before calling this method");
  }
}

TEST(CursorDeathTest, TreesDeeperThanTheStackStop) {
  Tree tree = tree_of(items_counting(1));
  // Each round makes the tree the only child of a new root, adding one level. A path from the root
  // at height 15 down to the leaf at height 0 visits sixteen nodes.
  for (int height = 1; height <= 15; ++height) {
    Tree child[] = {tree};
    tree = Tree::from_child_trees(child);
  }
  // Height 15: sixteen stack entries fit.
  ExtentCursor fits = tree.cursor<Extent, Count>();
  // The only item ends at 1, not at the target 0, so left bias stands on it but reports no exact
  // hit.
  EXPECT_FALSE(fits.seek({0}, Bias::Left));
  EXPECT_EQ(fits.item()->value, 0);

  Tree child[] = {tree};
  const Tree too_deep = Tree::from_child_trees(child);
  ExtentCursor cursor = too_deep.cursor<Extent, Count>();
  // Height 16 needs a seventeenth entry. Creating the cursor is still fine; the descent made by
  // the seek is what overflows.
  EXPECT_DEATH(cursor.seek({0}, Bias::Left), "Cursor stack overflow");
}

}  // namespace
}  // namespace base::sum_tree::testing
