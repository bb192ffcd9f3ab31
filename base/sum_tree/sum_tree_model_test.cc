// Random trees checked against a plain vector of the same items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "base/sum_tree/cursor.h"
#include "base/sum_tree/sum_tree.h"
#include "base/sum_tree/test_items.h"

namespace base::sum_tree::testing {
namespace {

using Items = std::vector<TestItem>;

// Where a seek by extent must stop: the first item not passed, found by a linear scan.
struct Expected {
  std::size_t index;
  std::uint64_t seek_position;
  bool result;
};

Expected scan(const Items& items, std::uint64_t target, Bias bias) {
  std::uint64_t start = 0;
  std::size_t index = 0;
  for (; index < items.size(); ++index) {
    const std::uint64_t end = start + items[index].extent;
    if (!(end < target || (end == target && bias == Bias::Right))) break;
    start = end;
  }
  std::uint64_t reached = start;
  if (bias == Bias::Left && index < items.size()) reached += items[index].extent;
  return {index, start, reached == target};
}

class SumTreeModelTest : public ::testing::Test {
 protected:
  std::mt19937 random_{20261218};

  std::uint32_t random_below(std::uint32_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(random_);
  }
  Bias random_bias() { return random_below(2) ? Bias::Right : Bias::Left; }

  Items random_items(std::uint32_t max_count) {
    Items items(random_below(max_count + 1));
    for (TestItem& item : items) {
      item.value = static_cast<int>(random_below(1000));
      // Many items without extent, as deleted text has none.
      item.extent = random_below(3) == 0 ? 0 : random_below(4);
    }
    return items;
  }

  // Grows a tree by pushes, extends and appended trees, rebuilds it around a replaced range
  // (slice, new items, suffix), or replaces a run of items in place from where a seek stops.
  void change(Tree& tree, Items& model) {
    switch (random_below(5)) {
      case 0:
        for (const TestItem& item : random_items(20)) {
          tree.push(item);
          model.push_back(item);
        }
        break;
      case 1: {
        Items items = random_items(100);
        model.insert(model.end(), items.begin(), items.end());
        tree.extend(std::move(items));
        break;
      }
      case 2: {
        Items items = random_items(300);
        model.insert(model.end(), items.begin(), items.end());
        tree.push_tree(tree_of(std::move(items)));
        break;
      }
      case 3: {
        const std::uint64_t target = random_below(tree.summary().extent + 2);
        const Bias bias = random_bias();
        const std::size_t from = scan(model, target, bias).index;
        // Removals outweigh insertions, so nodes empty and the tree shrinks too; some run past
        // the end.
        const std::size_t count = random_below(random_below(4) == 0 ? 60 : 6);
        const std::size_t to = std::min(model.size(), from + count);
        Items inserted = random_items(random_below(4) == 0 ? 40 : 3);
        const Tree before = tree;
        const Items items_before = model;
        Items removed;
        tree.replace(Extent{target}, bias, count, inserted, &removed);
        ASSERT_EQ(removed, Items(model.begin() + from, model.begin() + to));
        model.erase(model.begin() + from, model.begin() + to);
        model.insert(model.begin() + from, inserted.begin(), inserted.end());
        ASSERT_EQ(items_of(before), items_before) << "a copy saw the replacement";
        break;
      }
      default: {
        const std::size_t start = random_below(model.size() + 1);
        const std::size_t end = start + random_below(model.size() - start + 1);
        Items inserted = random_items(30);
        auto cursor = tree.cursor<Count, Empty>();
        Tree rebuilt = cursor.slice({start}, Bias::Right);
        rebuilt.extend(inserted);
        cursor.seek({end}, Bias::Right);
        rebuilt.push_tree(cursor.suffix());
        tree = std::move(rebuilt);
        model.erase(model.begin() + start, model.begin() + end);
        model.insert(model.begin() + start, inserted.begin(), inserted.end());
        break;
      }
    }
  }
};

TEST_F(SumTreeModelTest, AgreesWithAVector) {
  Tree tree;
  Items model;
  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(round);
    change(tree, model);
    if (HasFatalFailure()) return;
    ASSERT_EQ(items_of(tree), model);
    expect_well_formed(tree);
    if (!model.empty()) {
      ASSERT_EQ(*tree.last(), model.back());
    }
    TestSummary folded;
    for (const TestItem& item : model) folded += item.summary();
    ASSERT_EQ(tree.summary(), folded);
    const std::uint64_t total = folded.extent;

    // Every seek stops where the scan does.
    for (int probe = 0; probe < 40; ++probe) {
      const std::uint64_t target = random_below(total + 3);
      const Bias bias = random_bias();
      const Expected expected = scan(model, target, bias);
      auto cursor = tree.cursor<Extent, Count>();
      ASSERT_EQ(cursor.seek({target}, bias), expected.result) << target;
      ASSERT_EQ(cursor.seek_position().value, expected.seek_position);
      ASSERT_EQ(cursor.sum_position().value, expected.index);
      ASSERT_EQ(cursor.past_end(), expected.index == model.size());
      if (expected.index < model.size()) {
        ASSERT_EQ(*cursor.item(), model[expected.index]);
      }
    }

    // Slices and the suffix on one cursor are lossless, and a range summary counts what the
    // scan passes.
    {
      std::uint64_t first = random_below(total + 2);
      std::uint64_t second = first + random_below(total + 2);
      const Bias first_bias = random_bias();
      const Bias second_bias = random_bias();
      auto cursor = tree.cursor<Extent, Count>();
      Items joined = items_of(cursor.slice({first}, first_bias));
      const Items middle = items_of(cursor.slice({second}, second_bias));
      joined.insert(joined.end(), middle.begin(), middle.end());
      const Items rest = items_of(cursor.suffix());
      joined.insert(joined.end(), rest.begin(), rest.end());
      ASSERT_EQ(joined, model);

      auto measuring = tree.cursor<Extent, Count>();
      measuring.seek({first}, first_bias);
      const std::size_t counted = measuring.summary<Count>({second}, second_bias).value;
      const std::size_t from = scan(model, first, first_bias).index;
      const std::size_t to = std::max(from, scan(model, second, second_bias).index);
      ASSERT_EQ(counted, to - from);
    }

    // After a continuing slice, next and prev step symmetrically from wherever it stopped.
    {
      auto cursor = tree.cursor<Extent, Count>();
      cursor.slice({random_below(total + 2)}, random_bias());
      std::size_t index = cursor.sum_position().value;
      std::vector<std::uint64_t> starts(model.size() + 1, 0);
      for (std::size_t i = 0; i < model.size(); ++i) starts[i + 1] = starts[i] + model[i].extent;
      const int steps = static_cast<int>(random_below(40));
      for (int i = 0; i < steps && index < model.size(); ++i, ++index) cursor.next();
      for (int i = 0; i < steps + 2 && index > 0; ++i) {
        cursor.prev();
        --index;
        ASSERT_EQ(*cursor.item(), model[index]);
        ASSERT_EQ(cursor.seek_position().value, starts[index]);
        ASSERT_EQ(cursor.sum_position().value, index);
      }
      for (; index < model.size(); ++index) {
        ASSERT_EQ(*cursor.item(), model[index]);
        ASSERT_EQ(cursor.seek_position().value, starts[index]);
        cursor.next();
      }
      ASSERT_TRUE(cursor.past_end());
      ASSERT_EQ(cursor.seek_position().value, total);
    }
  }
  EXPECT_GE(tree.height(), 2);
}

// Many runs replaced in one walk: runs in one leaf, across leaves and nodes, touching, at either
// end, past the end, and emptying stretches of the tree; in some rounds the caller hands over
// the new items' summaries, which must end up beside their items.
TEST_F(SumTreeModelTest, ManyChangesInOneWalkAgreeWithAVector) {
  Items model = random_items(2000);
  Tree tree = tree_of(model);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    const Bias bias = random_bias();
    const std::uint64_t total = tree.summary().extent;
    const std::size_t wanted = 1 + random_below(random_below(3) == 0 ? 60 : 6);
    // Each change stops at or after the end of the run the change before it replaces.
    const bool with_summaries = random_below(2) == 0;
    std::vector<Items> inserted;
    inserted.reserve(wanted);
    std::vector<std::vector<TestSummary>> summaries;
    summaries.reserve(wanted);
    std::vector<Tree::Change<Extent>> changes;
    Items expected;
    Items expected_removed;
    std::size_t kept = 0;
    std::uint64_t target = 0;
    for (std::size_t i = 0; i < wanted; ++i) {
      target += random_below(static_cast<std::uint32_t>(2 * total / wanted + 3));
      const std::size_t from = scan(model, target, bias).index;
      if (from < kept) continue;
      const std::size_t count = random_below(random_below(4) == 0 ? 80 : 4);
      inserted.push_back(random_items(random_below(4) == 0 ? 30 : 3));
      summaries.emplace_back();
      if (with_summaries) {
        for (const TestItem& item : inserted.back()) summaries.back().push_back(item.summary());
      }
      changes.push_back({Extent{target}, count, inserted.back(), summaries.back()});
      expected.insert(expected.end(), model.begin() + kept, model.begin() + from);
      expected.insert(expected.end(), inserted.back().begin(), inserted.back().end());
      kept = std::min(model.size(), from + count);
      expected_removed.insert(expected_removed.end(), model.begin() + from, model.begin() + kept);
    }
    expected.insert(expected.end(), model.begin() + kept, model.end());
    const Tree before = tree;
    Items removed;
    tree.replace(std::span<const Tree::Change<Extent>>(changes), bias, &removed);
    ASSERT_EQ(removed, expected_removed);
    ASSERT_EQ(items_of(tree), expected);
    expect_well_formed(tree);
    if (HasFatalFailure()) return;
    ASSERT_EQ(items_of(before), model) << "a copy saw the replacement";
    model = std::move(expected);
    // Keep the tree from dying out or growing without bound.
    if (model.size() < 200) {
      Items more = random_items(2000);
      model.insert(model.end(), more.begin(), more.end());
      tree.extend(std::move(more));
    }
  }
}

}  // namespace
}  // namespace base::sum_tree::testing
