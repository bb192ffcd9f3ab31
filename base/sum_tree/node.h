#pragma once

#include <algorithm>
#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/fatal.h"
#include "base/sum_tree/dimension.h"

namespace base::sum_tree {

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

// One of the two kinds, told apart by the height stored first: a seek reads it on every visit,
// so it sits in the same cache line as the first entries rather than after the arrays.
template <Item T>
class Node {
 public:
  using Summary = SummaryOf<T>;
  using Internal = InternalNode<T>;
  using Leaf = LeafNode<T>;

  explicit Node(Internal internal) : height_(internal.height), internal_(std::move(internal)) {}
  explicit Node(Leaf leaf) : height_(0), leaf_(std::move(leaf)) {}
  Node(const Node& other) : height_(other.height_) {
    if (other.is_leaf()) {
      std::construct_at(&leaf_, other.leaf_);
    } else {
      std::construct_at(&internal_, other.internal_);
    }
  }
  Node& operator=(const Node&) = delete;
  ~Node() {
    if (is_leaf()) {
      std::destroy_at(&leaf_);
    } else {
      std::destroy_at(&internal_);
    }
  }

  bool is_leaf() const { return height_ == 0; }

  // The distance to the leaves: 0 for a leaf.
  std::uint8_t height() const { return height_; }

  const Summary& summary() const { return is_leaf() ? leaf_.summary : internal_.summary; }

  // For a leaf, the summaries of its items.
  const NodeArray<Summary>& child_summaries() const {
    return is_leaf() ? leaf_.item_summaries : internal_.child_summaries;
  }

  const NodeArray<SumTree<T>>& child_trees() const {
    if (is_leaf()) base::fatal("Leaf nodes have no child trees");
    return internal_.child_trees;
  }

  const NodeArray<T>& items() const {
    if (!is_leaf()) base::fatal("Internal nodes have no items");
    return leaf_.items;
  }

  // Starts loading an internal node's child pointers. They lie past the summaries, so a walk
  // down reads one only after scanning the summaries before it: asked for first, they arrive
  // during the scan instead of costing one more wait for memory after it.
  void prefetch_child_trees() const {
    constexpr std::size_t kLine = 64;
    constexpr std::size_t kBytes = NODE_CAPACITY * sizeof(SumTree<T>);
    const auto* first = reinterpret_cast<const char*>(internal_.child_trees.data());
    for (std::size_t at = 0; at < kBytes; at += kLine) __builtin_prefetch(first + at);
    __builtin_prefetch(first + kBytes - 1);
  }

  // Starts loading the node's summaries, of the kind given (a walk knows it from the parent's
  // height before it has read anything of the node). The child pointers and items after them
  // are left out: a seek reads one or two of them, and loading them all cost more than it saved.
  void prefetch_summaries(bool leaf) const {
    constexpr std::size_t kLine = 64;
    const char* first = reinterpret_cast<const char*>(this);
    const char* end = leaf ? reinterpret_cast<const char*>(leaf_.items.data())
                           : reinterpret_cast<const char*>(internal_.child_trees.data());
    // Into the outer caches: a walk over many paths would push the first ones out of the
    // innermost before it reads them.
    for (const char* at = first; at < end; at += kLine) __builtin_prefetch(at, 0, 1);
  }

  // Loads a leaf's item `index` and starts loading its neighbours: a seek that stops on the item
  // reads it, and an edit there looks at the items on either side. The first line is read, not
  // only asked for: on a large tree the prefetches alone left a walk waiting on these items as
  // often as before, while a read, which brings in the page's address translation too, did not.
  void prefetch_items_around(std::size_t index) const {
    // Counted by the summaries, whose lines are loaded, not by the items' own count.
    const std::size_t count = leaf_.item_summaries.size();
    if (index >= count) return;
    constexpr std::size_t kLine = 64;
    const char* first =
        reinterpret_cast<const char*>(leaf_.items.data() + (index > 0 ? index - 1 : 0));
    const char* end =
        reinterpret_cast<const char*>(leaf_.items.data() + std::min(index + 2, count));
    const char read = *reinterpret_cast<const volatile char*>(first);
    asm volatile("" : : "r"(read));
    for (const char* at = first + kLine; at < end; at += kLine) __builtin_prefetch(at);
    __builtin_prefetch(end - 1);
  }

  // A leaf's item `index`, null past the last, found without reading the items.
  const T* item_or_null(std::size_t index) const {
    return index < leaf_.item_summaries.size() ? leaf_.items.data() + index : nullptr;
  }

  // Entries of either kind: children of an internal node, items of a leaf.
  std::size_t entry_count() const { return child_summaries().size(); }

  Internal& internal() {
    require_kind(false);
    return internal_;
  }
  const Internal& internal() const {
    require_kind(false);
    return internal_;
  }
  Leaf& leaf() {
    require_kind(true);
    return leaf_;
  }
  const Leaf& leaf() const {
    require_kind(true);
    return leaf_;
  }

 private:
  void require_kind(bool leaf) const {
    if (is_leaf() != leaf) base::fatal("sum tree node accessed as the wrong kind");
  }

  std::uint8_t height_;
  union {
    Internal internal_;
    Leaf leaf_;
  };
};

}  // namespace base::sum_tree
