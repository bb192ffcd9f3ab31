#pragma once

#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "app/sum_tree/dimension.h"
#include "base/fatal.h"

namespace vorn::sum_tree {

inline constexpr std::size_t NODE_CAPACITY = 12;
// An appended tree one level lower with fewer entries is merged into the last child rather
// than added as a child of its own.
inline constexpr std::size_t NODE_MIN_FILL = 6;

// Entries live inside the node, so a node is a single allocation.
template <typename T>
using NodeArray = boost::container::static_vector<T, NODE_CAPACITY>;

template <Item T>
class SumTree;

template <Item T>
struct InternalNode {
  std::uint8_t height = 1;
  SummaryOf<T> summary;
  NodeArray<SummaryOf<T>> child_summaries;
  NodeArray<SumTree<T>> child_trees;
};

// The summaries come before the items so that a seek through a leaf reads adjacent memory.
template <Item T>
struct LeafNode {
  SummaryOf<T> summary;
  NodeArray<SummaryOf<T>> item_summaries;
  NodeArray<T> items;
};

template <Item T>
class Node {
 public:
  using Summary = SummaryOf<T>;
  using Internal = InternalNode<T>;
  using Leaf = LeafNode<T>;

  explicit Node(Internal internal) : kind_(std::move(internal)) {}
  explicit Node(Leaf leaf) : kind_(std::move(leaf)) {}

  bool is_leaf() const { return std::holds_alternative<Leaf>(kind_); }

  // The distance to the leaves: 0 for a leaf.
  std::uint8_t height() const { return is_leaf() ? 0 : internal().height; }

  const Summary& summary() const { return is_leaf() ? leaf().summary : internal().summary; }

  // For a leaf, the summaries of its items.
  const NodeArray<Summary>& child_summaries() const {
    return is_leaf() ? leaf().item_summaries : internal().child_summaries;
  }

  const NodeArray<SumTree<T>>& child_trees() const {
    if (is_leaf()) base::fatal("Leaf nodes have no child trees");
    return internal().child_trees;
  }

  const NodeArray<T>& items() const {
    if (!is_leaf()) base::fatal("Internal nodes have no items");
    return leaf().items;
  }

  // Entries of either kind: children of an internal node, items of a leaf.
  std::size_t entry_count() const { return child_summaries().size(); }

  Internal& internal() { return std::get<Internal>(kind_); }
  const Internal& internal() const { return std::get<Internal>(kind_); }
  Leaf& leaf() { return std::get<Leaf>(kind_); }
  const Leaf& leaf() const { return std::get<Leaf>(kind_); }

 private:
  std::variant<Internal, Leaf> kind_;
};

}  // namespace vorn::sum_tree
