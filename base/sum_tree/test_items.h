#pragma once

// Items, summaries and dimensions shared by the summary tree's tests.

#include <gtest/gtest.h>

#include <climits>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "base/sum_tree/cursor.h"
#include "base/sum_tree/sum_tree.h"

namespace base::sum_tree::testing {

struct TestSummary {
  std::size_t count = 0;
  std::uint64_t extent = 0;
  int max_value = INT_MIN;
  // First and last value make the addition order-sensitive, so a sum formed out of order shows.
  int first = 0;
  int last = 0;

  TestSummary& operator+=(const TestSummary& other) {
    if (other.count == 0) return *this;
    if (count == 0) first = other.first;
    last = other.last;
    count += other.count;
    extent += other.extent;
    max_value = std::max(max_value, other.max_value);
    return *this;
  }
  friend bool operator==(const TestSummary&, const TestSummary&) = default;
};

struct TestItem {
  int value = 0;
  std::uint32_t extent = 0;

  TestSummary summary() const { return {1, extent, value, value, value}; }
  friend bool operator==(const TestItem&, const TestItem&) = default;
};

// Positions counted in items.
struct Count {
  std::size_t value = 0;
  void add_summary(const TestSummary& summary) { value += summary.count; }
  friend auto operator<=>(const Count&, const Count&) = default;
};

// Positions counted in extents; items may have zero extent.
struct Extent {
  std::uint64_t value = 0;
  void add_summary(const TestSummary& summary) { value += summary.extent; }
  friend auto operator<=>(const Extent&, const Extent&) = default;
};

using Tree = SumTree<TestItem>;

// Items with values 0, 1, 2, ... and the given extents.
inline std::vector<TestItem> items_with_extents(const std::vector<std::uint32_t>& extents) {
  std::vector<TestItem> items;
  for (std::size_t i = 0; i < extents.size(); ++i) {
    items.push_back({static_cast<int>(i), extents[i]});
  }
  return items;
}

inline std::vector<TestItem> items_counting(int count) {
  std::vector<TestItem> items;
  for (int i = 0; i < count; ++i) items.push_back({i, 1});
  return items;
}

inline Tree tree_of(std::vector<TestItem> items) {
  Tree tree;
  tree.extend(std::move(items));
  return tree;
}

inline std::vector<TestItem> items_of(const Tree& tree) {
  std::vector<TestItem> items;
  auto cursor = tree.cursor<Empty, Empty>();
  while (const TestItem* item = cursor.next_item()) items.push_back(*item);
  return items;
}

// The entry counts of every node: a leaf as its item count, an internal node as its children
// in brackets, e.g. "[12 7 6]".
inline std::string shape(const Tree& tree) {
  const auto& node = tree.node();
  if (node.is_leaf()) return std::to_string(node.items().size());
  std::string text = "[";
  for (const Tree& child : node.child_trees()) {
    if (text.size() > 1) text += " ";
    text += shape(child);
  }
  return text + "]";
}

// Every cached summary equals the sum of what lies below it, children sit one level lower,
// and no node but the root is empty or any node over capacity.
inline void expect_well_formed(const Tree& tree, bool is_root = true) {
  const auto& node = tree.node();
  ASSERT_LE(node.entry_count(), NODE_CAPACITY);
  if (!is_root) {
    ASSERT_GT(node.entry_count(), 0u);
  }
  TestSummary sum;
  if (node.is_leaf()) {
    ASSERT_EQ(node.items().size(), node.child_summaries().size());
    for (std::size_t i = 0; i < node.items().size(); ++i) {
      ASSERT_EQ(node.child_summaries()[i], node.items()[i].summary());
      sum += node.child_summaries()[i];
    }
  } else {
    ASSERT_EQ(node.child_trees().size(), node.child_summaries().size());
    for (std::size_t i = 0; i < node.child_trees().size(); ++i) {
      const Tree& child = node.child_trees()[i];
      ASSERT_EQ(child.height() + 1, node.height());
      ASSERT_EQ(node.child_summaries()[i], child.summary());
      expect_well_formed(child, false);
      sum += node.child_summaries()[i];
    }
  }
  ASSERT_EQ(node.summary(), sum);
}

}  // namespace base::sum_tree::testing
