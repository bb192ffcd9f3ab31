#include "base/sum_tree/sum_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "base/sum_tree/test_items.h"

namespace base::sum_tree::testing {
namespace {

Tree pushed(int count) {
  Tree tree;
  for (const TestItem& item : items_counting(count)) tree.push(item);
  return tree;
}

TEST(SumTreeTest, PushShapesTheNodes) {
  struct Case {
    int pushes;
    std::string shape;
  };
  const Case cases[] = {
      {1, "1"},
      {12, "12"},
      // The 13th item splits the root leaf 7 and 6; from then on each push is a leaf of its own.
      {13, "[7 6]"},
      {14, "[7 6 1]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pushes);
    Tree tree = pushed(c.pushes);
    EXPECT_EQ(shape(tree), c.shape);
    EXPECT_EQ(items_of(tree), items_counting(c.pushes));
    expect_well_formed(tree);
  }
}

TEST(SumTreeTest, ExtendPacksFullLeavesAndMergesAnUnderflowingLast) {
  Tree tree = tree_of(items_counting(25));
  EXPECT_EQ(shape(tree), "[12 7 6]");
  EXPECT_EQ(tree.height(), 1);
  EXPECT_EQ(items_of(tree), items_counting(25));
  expect_well_formed(tree);
}

TEST(SumTreeTest, PushTreeOneLevelLowerAddsAChildOrMergesIntoTheLast) {
  struct Case {
    int appended;
    std::string shape;
  };
  const Case cases[] = {
      {6, "[12 7 6 6]"},  // full enough to be a child of its own
      {5, "[12 7 11]"},   // underflowing: merged into the last leaf
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.appended);
    Tree tree = tree_of(items_counting(25));
    std::vector<TestItem> extra;
    for (int i = 0; i < c.appended; ++i) extra.push_back({100 + i, 1});
    tree.push_tree(tree_of(extra));
    EXPECT_EQ(shape(tree), c.shape);
    std::vector<TestItem> expected = items_counting(25);
    expected.insert(expected.end(), extra.begin(), extra.end());
    EXPECT_EQ(items_of(tree), expected);
    expect_well_formed(tree);
  }
}

TEST(SumTreeTest, PushTreeOfATallerTreeKeepsTheOrder) {
  Tree tree = tree_of(items_with_extents({5, 6}));
  std::vector<TestItem> tall = items_counting(200);
  tree.push_tree(tree_of(tall));
  std::vector<TestItem> expected = items_with_extents({5, 6});
  expected.insert(expected.end(), tall.begin(), tall.end());
  EXPECT_EQ(items_of(tree), expected);
  expect_well_formed(tree);
}

TEST(SumTreeTest, AppendingEmptyTreesChangesNothing) {
  Tree tree = tree_of(items_counting(30));
  const std::string before = shape(tree);
  tree.push_tree(Tree());
  EXPECT_EQ(shape(tree), before);

  Tree empty;
  empty.push_tree(tree);
  EXPECT_EQ(items_of(empty), items_counting(30));
  EXPECT_EQ(empty.summary(), tree.summary());
}

TEST(SumTreeTest, SummaryAndLast) {
  Tree empty;
  EXPECT_EQ(empty.summary(), TestSummary());
  EXPECT_EQ(empty.last(), nullptr);

  Tree tree = pushed(40);
  tree.extend(items_with_extents({0, 4}));
  ASSERT_NE(tree.last(), nullptr);
  EXPECT_EQ(*tree.last(), (TestItem{1, 4}));
  EXPECT_EQ(tree.summary(), (TestSummary{42, 44, 39, 0, 1}));
  expect_well_formed(tree);
}

TEST(SumTreeTest, CopiesAreIsolatedFromLaterAppends) {
  Tree tree = tree_of(items_counting(100));
  const Tree copy = tree;
  const TestSummary summary = copy.summary();

  tree.push({1000, 7});
  tree.extend(items_counting(50));
  tree.push_tree(copy);

  EXPECT_EQ(items_of(copy), items_counting(100));
  EXPECT_EQ(copy.summary(), summary);
  expect_well_formed(copy);
  EXPECT_EQ(tree.summary().count, 251u);
  expect_well_formed(tree);
}

TEST(SumTreeTest, AReplaceThatOverflowsTheRootAddsALevel) {
  struct Case {
    int items;
    int at;
    int inserted;
    std::size_t height;
  };
  const Case cases[] = {
      // One full leaf splits in two under a new root.
      {12, 0, 1, 1},
      // A root of twelve children ("[7 6 1 ... 1]") gains a thirteenth and splits too.
      {23, 23, 12, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    Tree tree = pushed(c.items);
    std::vector<TestItem> model = items_counting(c.items);
    std::vector<TestItem> inserted;
    for (int i = 0; i < c.inserted; ++i) inserted.push_back({1000 + i, 1});
    tree.replace(Count{static_cast<std::size_t>(c.at)}, Bias::Right, 0, inserted);
    model.insert(model.begin() + c.at, inserted.begin(), inserted.end());
    EXPECT_EQ(items_of(tree), model);
    EXPECT_EQ(tree.height(), c.height);
    expect_well_formed(tree);
  }
}

// A leaf that overflows splits evenly, but for items only inserted in its first half: there it
// splits where they start, or where they end when they start it, so that inserts made at one
// place again and again leave full leaves behind.
TEST(SumTreeTest, AnOverflowingLeafSplitsAtItemsInsertedInItsFirstHalf) {
  struct Case {
    int at;
    int removed;
    int inserted;
    std::string shape;
  };
  const Case cases[] = {
      {0, 0, 1, "[1 12]"}, {0, 0, 2, "[2 12]"}, {3, 0, 1, "[3 10]"},
      {6, 0, 1, "[6 7]"},  {9, 0, 1, "[6 7]"},  // the second half: evenly
      {3, 1, 2, "[6 7]"},                       // an item replaced: evenly
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.at << " " << c.removed << " " << c.inserted);
    Tree tree = pushed(12);
    std::vector<TestItem> model = items_counting(12);
    std::vector<TestItem> inserted;
    for (int i = 0; i < c.inserted; ++i) inserted.push_back({1000 + i, 1});
    tree.replace(Count{static_cast<std::size_t>(c.at)}, Bias::Right, c.removed, inserted);
    model.erase(model.begin() + c.at, model.begin() + c.at + c.removed);
    model.insert(model.begin() + c.at, inserted.begin(), inserted.end());
    EXPECT_EQ(shape(tree), c.shape);
    EXPECT_EQ(items_of(tree), model);
    expect_well_formed(tree);
  }
}

TEST(SumTreeTest, InsertsAgainAndAgainAtOnePlaceLeaveFullLeaves) {
  Tree tree = pushed(12);
  std::vector<TestItem> model = items_counting(12);
  for (int i = 0; i < 60; ++i) {
    const std::vector<TestItem> item = {{1000 + i, 1}};
    tree.replace(Count{2}, Bias::Right, 0, item);
    model.insert(model.begin() + 2, item.front());
  }
  // The first two items, the leaf the inserts go into, and full leaves behind it.
  EXPECT_EQ(shape(tree), "[2 10 12 12 12 12 12]");
  EXPECT_EQ(items_of(tree), model);
  expect_well_formed(tree);
}

// Loading the paths ahead of a walk only reads, and hands back the item each seek stops on,
// as a seek finds it: targets at both ends, repeated, among items without extent, in one node
// and past the end, on trees of every height.
TEST(SumTreeTest, PrefetchingPathsFindsTheStopsAndLeavesTheTreeAsItWas) {
  for (int count : {0, 5, 30, 2000}) {
    SCOPED_TRACE(count);
    std::vector<std::uint32_t> extents;
    for (int i = 0; i < count; ++i) extents.push_back(i % 5 == 3 ? 0 : 1 + i % 3);
    const Tree tree = tree_of(items_with_extents(extents));
    const std::uint64_t total = tree.summary().extent;
    std::vector<Extent> targets = {{0},         {0},     {1},         {2},
                                   {3},         {20},    {21},        {total / 2},
                                   {total / 2}, {total}, {total + 5}, {total + 5}};
    if (total > 0) targets.push_back({total - 1});
    // In order, as the walk that the paths are loaded for visits them.
    std::sort(targets.begin(), targets.end());
    for (Bias bias : {Bias::Left, Bias::Right}) {
      std::vector<const TestItem*> stops(targets.size());
      tree.prefetch_paths(std::span<const Extent>(targets), bias, std::span(stops));
      for (std::size_t i = 0; i < targets.size(); ++i) {
        auto seek = tree.cursor<Extent, Empty>();
        seek.seek(targets[i], bias);
        EXPECT_EQ(stops[i], seek.item()) << "target " << targets[i].value;
      }
      tree.prefetch_paths(std::span<const Extent>(), bias, {});
    }
    EXPECT_EQ(items_of(tree), items_with_extents(extents));
    expect_well_formed(tree);
  }
}

TEST(SumTreeDeathTest, NodeAccessorsOfTheWrongKindStop) {
  const Tree leaf = tree_of(items_counting(3));
  EXPECT_DEATH(leaf.node().child_trees(), "Leaf nodes have no child trees");
  const Tree internal = tree_of(items_counting(30));
  EXPECT_DEATH(internal.node().items(), "Internal nodes have no items");
}

TEST(SumTreeDeathTest, FromChildTreesTakesOneToTwelveTrees) {
  std::vector<Tree> none;
  EXPECT_DEATH(Tree::from_child_trees(none), "from_child_trees: a node takes 1 to 12 child trees");
  std::vector<Tree> thirteen(13, tree_of(items_counting(1)));
  EXPECT_DEATH(Tree::from_child_trees(thirteen),
               "from_child_trees: a node takes 1 to 12 child trees");
}

}  // namespace
}  // namespace base::sum_tree::testing
