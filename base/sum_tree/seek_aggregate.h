#pragma once

#include <utility>

#include "base/sum_tree/dimension.h"
#include "base/sum_tree/sum_tree.h"

namespace base::sum_tree {

// What a seek gathers from the subtrees and items it passes, chosen at compile time. Items
// are passed leaf by leaf, between `begin_leaf` and `end_leaf`.
template <typename A, typename T>
concept SeekAggregate = Item<T> &&
    requires(A& aggregate, const SumTree<T>& tree, const T& item, const SummaryOf<T>& summary) {
  aggregate.push_tree(tree, summary);
  aggregate.begin_leaf();
  aggregate.push_item(item, summary);
  aggregate.end_leaf();
};

// Gathers nothing: a plain seek.
struct NoAggregate {
  void push_tree(const auto&, const auto&) {}
  void begin_leaf() {}
  void push_item(const auto&, const auto&) {}
  void end_leaf() {}
};

// Gathers the passed items into a new tree. Whole subtrees are shared with the source; items
// passed in one leaf are copied into one new leaf.
template <Item T>
class SliceAggregate {
 public:
  void push_tree(const SumTree<T>& tree, const SummaryOf<T>&) { tree_.push_tree(tree); }
  void begin_leaf() { pending_ = typename SumTree<T>::Leaf{}; }
  void push_item(const T& item, const SummaryOf<T>& summary) {
    pending_.summary += summary;
    pending_.item_summaries.push_back(summary);
    pending_.items.push_back(item);
  }
  void end_leaf() {
    if (!pending_.items.empty()) tree_.push_tree(SumTree<T>(std::move(pending_)));
  }

  SumTree<T> take() && { return std::move(tree_); }

 private:
  SumTree<T> tree_;
  typename SumTree<T>::Leaf pending_;
};

// Gathers the sum of what is passed in the dimension `D`.
template <typename D>
class SummaryAggregate {
 public:
  void push_tree(const auto&, const auto& summary) { add_summary(value_, summary); }
  void begin_leaf() {}
  void push_item(const auto&, const auto& summary) { add_summary(value_, summary); }
  void end_leaf() {}

  D take() && { return std::move(value_); }

 private:
  D value_{};
};

}  // namespace base::sum_tree
