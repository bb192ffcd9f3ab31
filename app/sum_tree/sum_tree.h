#pragma once

#include <algorithm>
#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "app/sum_tree/dimension.h"
#include "app/sum_tree/node.h"
#include "base/fatal.h"

namespace vorn::sum_tree {

template <Item T, Dimension<SummaryOf<T>> S, Dimension<SummaryOf<T>> U>
class Cursor;

// A persistent sequence of items in a balanced tree whose nodes cache the sum of their
// entries' summaries. Copies share nodes (one atomic count increment); a change copies only
// the nodes on the right edge that are still shared. A moved-from tree may only be assigned to
// or destroyed.
template <Item T>
class SumTree {
 public:
  using Summary = SummaryOf<T>;
  using NodeType = Node<T>;
  using Leaf = LeafNode<T>;
  using Internal = InternalNode<T>;

  // The empty tree: one leaf without items.
  SumTree() : SumTree(Leaf{}) {}

  explicit SumTree(Leaf leaf) : root_(std::make_shared<NodeType>(std::move(leaf))) {}

  static SumTree from_item(T item) {
    SumTree tree;
    tree.push(std::move(item));
    return tree;
  }

  // An internal node over 1 to 12 trees of equal height, moved out of `trees`.
  static SumTree from_child_trees(std::span<SumTree> trees) {
    if (trees.empty() || trees.size() > NODE_CAPACITY) {
      base::fatal("from_child_trees: a node takes 1 to 12 child trees");
    }
    Internal internal;
    internal.height = static_cast<std::uint8_t>(trees.front().height() + 1);
    for (SumTree& tree : trees) {
      internal.child_summaries.push_back(tree.summary());
      internal.summary += tree.summary();
      internal.child_trees.push_back(std::move(tree));
    }
    return SumTree(std::make_shared<NodeType>(std::move(internal)));
  }

  // Appends one item at the right end.
  void push(T item) {
    Leaf leaf;
    leaf.summary = item.summary();
    leaf.item_summaries.push_back(leaf.summary);
    leaf.items.push_back(std::move(item));
    SumTree wrapped[] = {SumTree(std::move(leaf))};
    push_tree(from_child_trees(wrapped));
  }

  // Appends every item of `other`, in order, at the right end.
  void push_tree(SumTree other) {
    if (other.is_empty()) return;
    // Into an empty tree, a tree is taken whole rather than taken apart level by level; a
    // single entry (what `push` appends) still joins the root leaf.
    if (is_empty() && other.node().entry_count() > 1) {
      *this = std::move(other);
      return;
    }
    if (height() < other.height()) {
      if (other.root_.use_count() == 1) {
        for (SumTree& child : other.root_->internal().child_trees) push_tree(std::move(child));
      } else {
        for (const SumTree& child : other.node().child_trees()) push_tree(child);
      }
      return;
    }
    if (std::optional<SumTree> sibling = push_tree_recursive(std::move(other))) {
      SumTree halves[] = {std::move(*this), std::move(*sibling)};
      *this = from_child_trees(halves);
    }
  }

  // Appends the items in order, packed into full leaves.
  void extend(std::vector<T> items) {
    for (std::size_t start = 0; start < items.size(); start += NODE_CAPACITY) {
      Leaf leaf;
      const std::size_t end = std::min(items.size(), start + NODE_CAPACITY);
      for (std::size_t i = start; i < end; ++i) {
        Summary summary = items[i].summary();
        leaf.summary += summary;
        leaf.item_summaries.push_back(std::move(summary));
        leaf.items.push_back(std::move(items[i]));
      }
      push_tree(SumTree(std::move(leaf)));
    }
  }

  // The sum over all items.
  const Summary& summary() const { return root_->summary(); }

  const T* last() const {
    const NodeType* node = root_.get();
    while (!node->is_leaf()) node = &node->child_trees().back().node();
    return node->items().empty() ? nullptr : &node->items().back();
  }

  bool is_empty() const { return root_->is_leaf() && root_->leaf().items.empty(); }

  std::uint8_t height() const { return root_->height(); }

  const NodeType& node() const { return *root_; }

  template <Dimension<Summary> S, Dimension<Summary> U>
  Cursor<T, S, U> cursor() const {
    return Cursor<T, S, U>(*this);
  }

 private:
  explicit SumTree(std::shared_ptr<NodeType> root) : root_(std::move(root)) {}

  // Copy on write: the node is copied first if anything else holds it.
  NodeType& unique_node() {
    if (root_.use_count() != 1) root_ = std::make_shared<NodeType>(*root_);
    return *root_;
  }

  // Merges `other` (no taller than this tree) into the right edge. Returns the sibling split
  // off at this level, of this tree's height, when the node overflowed.
  std::optional<SumTree> push_tree_recursive(SumTree other) {
    NodeType& node = unique_node();
    if (node.is_leaf()) return push_leaf(node.leaf(), std::move(other));

    Internal& internal = node.internal();
    internal.summary += other.summary();
    const std::size_t height_difference = internal.height - other.height();
    NodeArray<Summary> summaries_to_append;
    NodeArray<SumTree> trees_to_append;
    if (height_difference == 0) {
      const NodeType& other_node = other.node();
      summaries_to_append = other_node.child_summaries();
      if (other.root_.use_count() == 1) {
        trees_to_append = std::move(other.root_->internal().child_trees);
      } else {
        trees_to_append = other_node.child_trees();
      }
    } else if (height_difference == 1 && other.node().entry_count() >= NODE_MIN_FILL) {
      summaries_to_append.push_back(other.summary());
      trees_to_append.push_back(std::move(other));
    } else {
      SumTree& last_child = internal.child_trees.back();
      std::optional<SumTree> sibling = last_child.push_tree_recursive(std::move(other));
      internal.child_summaries.back() = last_child.summary();
      if (sibling) {
        summaries_to_append.push_back(sibling->summary());
        trees_to_append.push_back(std::move(*sibling));
      }
    }

    if (internal.child_trees.size() + trees_to_append.size() <= NODE_CAPACITY) {
      for (Summary& summary : summaries_to_append) {
        internal.child_summaries.push_back(std::move(summary));
      }
      for (SumTree& tree : trees_to_append) internal.child_trees.push_back(std::move(tree));
      return std::nullopt;
    }

    Internal right;
    right.height = internal.height;
    split({internal.summary, internal.child_summaries, internal.child_trees},
          std::move(summaries_to_append), std::move(trees_to_append),
          {right.summary, right.child_summaries, right.child_trees});
    return SumTree(std::make_shared<NodeType>(std::move(right)));
  }

  std::optional<SumTree> push_leaf(Leaf& leaf, SumTree other) {
    const NodeType& other_node = other.node();
    const NodeArray<T>& other_items = other_node.items();
    const NodeArray<Summary>& other_summaries = other_node.child_summaries();
    if (leaf.items.size() + other_items.size() <= NODE_CAPACITY) {
      leaf.summary += other_node.summary();
      for (const T& item : other_items) leaf.items.push_back(item);
      for (const Summary& summary : other_summaries) leaf.item_summaries.push_back(summary);
      return std::nullopt;
    }

    Leaf right;
    split({leaf.summary, leaf.item_summaries, leaf.items}, other_summaries, other_items,
          {right.summary, right.item_summaries, right.items});
    return SumTree(std::move(right));
  }

  // The entries of one node, of either kind, with their summaries and their sum.
  template <typename Entry>
  struct Entries {
    Summary& summary;
    NodeArray<Summary>& summaries;
    NodeArray<Entry>& entries;
  };

  // Spreads a node's entries followed by `more` over the node and `right`. The node keeps the
  // first half, with the odd entry (13 split 7 and 6); both sums are recomputed.
  template <typename Entry>
  static void split(Entries<Entry> node, NodeArray<Summary> more_summaries,
                    NodeArray<Entry> more_entries, Entries<Entry> right) {
    boost::container::static_vector<Summary, 2 * NODE_CAPACITY> all_summaries(
        std::make_move_iterator(node.summaries.begin()),
        std::make_move_iterator(node.summaries.end()));
    boost::container::static_vector<Entry, 2 * NODE_CAPACITY> all_entries(
        std::make_move_iterator(node.entries.begin()), std::make_move_iterator(node.entries.end()));
    for (Summary& summary : more_summaries) all_summaries.push_back(std::move(summary));
    for (Entry& entry : more_entries) all_entries.push_back(std::move(entry));

    const std::size_t count = all_entries.size();
    const std::size_t midpoint = (count + (count & 1)) / 2;
    node.summaries.clear();
    node.entries.clear();
    node.summary = Summary();
    for (std::size_t i = 0; i < count; ++i) {
      Entries<Entry>& half = i < midpoint ? node : right;
      half.summary += all_summaries[i];
      half.summaries.push_back(std::move(all_summaries[i]));
      half.entries.push_back(std::move(all_entries[i]));
    }
  }

  std::shared_ptr<NodeType> root_;
};

}  // namespace vorn::sum_tree
