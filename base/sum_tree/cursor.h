#pragma once

#include <boost/container/static_vector.hpp>
#include <cstddef>
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "base/sum_tree/bias.h"
#include "base/sum_tree/dimension.h"
#include "base/sum_tree/seek_aggregate.h"
#include "base/sum_tree/sum_tree.h"

namespace base::sum_tree {

// The deepest path a cursor can hold: trees of height 15.
inline constexpr std::size_t STACK_CAPACITY = 16;

template <typename F, typename T, typename U>
class FilterCursor;

// Walks one tree item by item, keeping the path from the root to the current item and two
// running totals over everything before it: `seek_position` in `S` (the dimension it seeks by)
// and `sum_position` in `U`. Whole subtrees that are passed are added at once from the cached
// summaries. The tree must outlive the cursor and stay unchanged meanwhile.
template <Item T, Dimension<SummaryOf<T>> S, Dimension<SummaryOf<T>> U>
class Cursor {
 public:
  using Summary = SummaryOf<T>;

  explicit Cursor(const SumTree<T>& tree) : tree_(&tree) {}

  const S& seek_position() const { return seek_position_; }
  const U& sum_position() const { return sum_position_; }
  bool past_end() const { return past_end_; }

  // The current item, or null before the first and past the last.
  const T* item() const {
    const StackEntry* entry = current_leaf_entry(
        "item: The last item in the cursor stack is not a leaf", spdlog::level::warn);
    if (!entry) return nullptr;
    // Counted by the summaries, which a seek has just read: the items lie further on in the
    // node, and are loaded only when the caller reads the item.
    const Node<T>& node = entry->tree->node();
    return entry->index < node.child_summaries().size() ? &node.items()[entry->index] : nullptr;
  }

  const Summary* item_summary() const {
    const StackEntry* entry = current_leaf_entry(
        "item_summary: The last item in the cursor stack is not a leaf", spdlog::level::err);
    if (!entry) return nullptr;
    const NodeArray<Summary>& summaries = entry->tree->node().child_summaries();
    return entry->index < summaries.size() ? &summaries[entry->index] : nullptr;
  }

  // The item before the current one (the last item when past the end), without moving: in the
  // current leaf when the cursor is not on its first item, otherwise at the end of the subtree
  // before the path's last turn. Null before the first item.
  const T* item_before() const {
    require_positioned();
    if (stack_.empty()) return past_end_ ? tree_->last() : nullptr;
    for (std::size_t level = stack_.size(); level-- > 0;) {
      const StackEntry& entry = stack_[level];
      if (entry.index == 0) continue;
      const Node<T>& node = entry.tree->node();
      if (node.is_leaf()) return &node.items()[entry.index - 1];
      return node.child_trees()[entry.index - 1].last();
    }
    return nullptr;
  }

  // The sum dimension at the end of the current item.
  U end() const {
    U end = sum_position_;
    if (const Summary* summary = item_summary()) add_summary(end, *summary);
    return end;
  }

  void next() {
    require_positioned();
    if (stack_.empty()) {
      if (!past_end_) descend_to_first_item(*tree_, accept_all);
      past_end_ = stack_.empty();
      return;
    }
    while (!stack_.empty()) {
      StackEntry& entry = stack_.back();
      const auto& node = entry.tree->node();
      const NodeArray<Summary>& summaries = node.child_summaries();
      if (node.is_leaf()) {
        if (entry.index < summaries.size()) {
          add_to_positions(summaries[entry.index]);
          add_to_entry(entry, summaries[entry.index]);
          if (++entry.index < summaries.size()) break;
        }
        stack_.pop_back();
        continue;
      }
      if (entry.index < summaries.size()) {
        add_to_entry(entry, summaries[entry.index]);
        if (++entry.index < summaries.size()) {
          descend_to_first_item(node.child_trees()[entry.index], accept_all);
          break;
        }
      }
      stack_.pop_back();
    }
    past_end_ = stack_.empty();
  }

  void prev() {
    require_positioned();
    if (past_end_) {
      seek_position_ = S();
      sum_position_ = U();
      descend_to_last_item(*tree_);
      past_end_ = false;
      return;
    }
    while (!stack_.empty() && stack_.back().index == 0) stack_.pop_back();
    if (stack_.empty()) return;

    StackEntry entry = stack_.back();
    stack_.pop_back();
    --entry.index;
    entry.seek_position = stack_.empty() ? S() : stack_.back().seek_position;
    entry.sum_position = stack_.empty() ? U() : stack_.back().sum_position;
    const auto& node = entry.tree->node();
    for (std::size_t i = 0; i < entry.index; ++i) add_to_entry(entry, node.child_summaries()[i]);
    seek_position_ = entry.seek_position;
    sum_position_ = entry.sum_position;
    push_entry(entry);
    if (!node.is_leaf()) descend_to_last_item(node.child_trees()[entry.index]);
  }

  // Moves to the item at `target`, starting again from the root. True when the position
  // reached equals the target: with right bias the start of the item the cursor stops on,
  // with left bias its end.
  bool seek(const S& target, Bias bias) requires std::totally_ordered<S> {
    stack_.clear();
    seek_position_ = S();
    sum_position_ = U();
    positioned_ = false;
    past_end_ = false;
    NoAggregate none;
    return seek_internal(target, bias, none);
  }

  // The items from the current one up to `end`, as a tree sharing whole subtrees with the
  // source; the cursor moves on to `end`.
  SumTree<T> slice(const S& end, Bias bias) requires std::totally_ordered<S> {
    SliceAggregate<T> slice;
    seek_internal(end, bias, slice);
    return std::move(slice).take();
  }

  // Every item from the current one to the end of the tree.
  SumTree<T> suffix() requires std::totally_ordered<S> {
    S total;
    add_summary(total, tree_->summary());
    SliceAggregate<T> slice;
    seek_internal(total, Bias::Right, slice);
    return std::move(slice).take();
  }

  // The sum in `D` of the items from the current one up to `end`; the cursor moves on to `end`.
  template <Dimension<Summary> D>
  D summary(const S& end, Bias bias) requires std::totally_ordered<S> {
    SummaryAggregate<D> sum;
    seek_internal(end, bias, sum);
    return std::move(sum).take();
  }

  // Iteration: returns the current item and moves past it; null once the walk is over. A new
  // cursor starts at the first item, a sought one at the item the seek stopped on.
  const T* next_item() {
    if (!positioned_) descend_to_first_item(*tree_, accept_all);
    const T* current = item();
    if (current) next();
    return current;
  }

  // Pushes the path from `subtree` down to its first item whose summary passes `filter`,
  // entering only children whose summaries pass; skipped summaries are added to the positions.
  template <typename F>
  void descend_to_first_item(const SumTree<T>& subtree, F& filter) {
    positioned_ = true;
    const SumTree<T>* tree = &subtree;
    while (true) {
      const auto& node = tree->node();
      const NodeArray<Summary>& summaries = node.child_summaries();
      std::size_t index = 0;
      while (index < summaries.size() && !filter(summaries[index])) {
        add_to_positions(summaries[index]);
        ++index;
      }
      if (index == summaries.size()) return;
      push_entry({tree, index, seek_position_, sum_position_});
      if (node.is_leaf()) return;
      tree = &node.child_trees()[index];
    }
  }

  // Pushes the path from `subtree` down to its last item.
  void descend_to_last_item(const SumTree<T>& subtree) {
    positioned_ = true;
    const SumTree<T>* tree = &subtree;
    while (true) {
      const auto& node = tree->node();
      const NodeArray<Summary>& summaries = node.child_summaries();
      const std::size_t last = summaries.empty() ? 0 : summaries.size() - 1;
      for (std::size_t i = 0; i < last; ++i) add_to_positions(summaries[i]);
      push_entry({tree, last, seek_position_, sum_position_});
      if (node.is_leaf()) return;
      tree = &node.child_trees()[last];
    }
  }

 private:
  template <typename, typename, typename>
  friend class FilterCursor;

  // One level of the path: the node, the child or item the path continues into, and the
  // positions at the start of that child or item.
  struct StackEntry {
    const SumTree<T>* tree;
    std::size_t index;
    S seek_position;
    U sum_position;
  };

  static bool accept_all(const Summary&) { return true; }

  void require_positioned() const {
    if (!positioned_) base::fatal("Must seek before calling this method");
  }

  const StackEntry* current_leaf_entry(const char* not_a_leaf,
                                       spdlog::level::level_enum level) const {
    require_positioned();
    if (stack_.empty()) return nullptr;
    const StackEntry& entry = stack_.back();
    if (!entry.tree->node().is_leaf()) {
      base::logger("base::sum_tree::cursor")->log(level, not_a_leaf);
      return nullptr;
    }
    return &entry;
  }

  void push_entry(StackEntry entry) {
    if (stack_.size() == STACK_CAPACITY) {
      base::fatal("Cursor stack overflow: the tree is deeper than the cursor can walk");
    }
    stack_.push_back(std::move(entry));
  }

  void add_to_positions(const Summary& summary) {
    add_summary(seek_position_, summary);
    add_summary(sum_position_, summary);
  }

  static void add_to_entry(StackEntry& entry, const Summary& summary) {
    add_summary(entry.seek_position, summary);
    add_summary(entry.sum_position, summary);
  }

  // The engine behind `seek`, `slice`, `suffix` and `summary`: walks forward from the current
  // position (from the root on a cursor not yet positioned), passing every child and item that
  // ends before the target, and hands what it passes to `aggregate`.
  template <SeekAggregate<T> A>
  bool seek_internal(const S& target, Bias bias, A& aggregate) {
    if (!positioned_) {
      positioned_ = true;
      descend_seeking(*tree_, target, bias, aggregate);
    } else {
      while (!stack_.empty()) {
        StackEntry& entry = stack_.back();
        const auto& node = entry.tree->node();
        const std::size_t count = node.entry_count();
        if (node.is_leaf()) {
          entry.index = scan_leaf(node, entry.index, target, bias, aggregate);
          if (entry.index < count) {
            set_entry_positions(entry);
            break;
          }
        } else {
          // The walk has just come up from child `index`, all of which is passed.
          if (entry.index < count) {
            add_to_entry(entry, node.child_summaries()[entry.index]);
            ++entry.index;
          }
          entry.index = scan_children(node, entry.index, target, bias, aggregate);
          if (entry.index < count) {
            set_entry_positions(entry);
            descend_seeking(node.child_trees()[entry.index], target, bias, aggregate);
            break;
          }
        }
        stack_.pop_back();
      }
    }

    past_end_ = stack_.empty();
    S reached = seek_position_;
    if (bias == Bias::Left) {
      if (const Summary* summary = item_summary()) add_summary(reached, *summary);
    }
    return reached == target;
  }

  // Descends into `subtree`, whose root is not on the stack yet, towards the target. Nothing
  // is pushed for a node whose entries are all passed.
  template <typename A>
  void descend_seeking(const SumTree<T>& subtree, const S& target, Bias bias, A& aggregate) {
    const SumTree<T>* tree = &subtree;
    while (true) {
      const auto& node = tree->node();
      if (node.is_leaf()) {
        const std::size_t index = scan_leaf(node, 0, target, bias, aggregate);
        if (index < node.entry_count()) push_entry({tree, index, seek_position_, sum_position_});
        return;
      }
      node.prefetch_child_trees();
      const std::size_t index = scan_children(node, 0, target, bias, aggregate);
      if (index == node.entry_count()) return;
      push_entry({tree, index, seek_position_, sum_position_});
      tree = &node.child_trees()[index];
    }
  }

  // Passes children from `index` on; returns the first one not passed (the count if none).
  template <typename A>
  std::size_t scan_children(const Node<T>& node, std::size_t index, const S& target, Bias bias,
                            A& aggregate) {
    const NodeArray<Summary>& summaries = node.child_summaries();
    for (; index < summaries.size(); ++index) {
      if (!pass(summaries[index], target, bias)) break;
      aggregate.push_tree(node.child_trees()[index], summaries[index]);
    }
    return index;
  }

  // Passes items from `index` on; returns the first one not passed (the count if none).
  template <typename A>
  std::size_t scan_leaf(const Node<T>& leaf, std::size_t index, const S& target, Bias bias,
                        A& aggregate) {
    const NodeArray<Summary>& summaries = leaf.child_summaries();
    aggregate.begin_leaf();
    for (; index < summaries.size(); ++index) {
      if (!pass(summaries[index], target, bias)) break;
      aggregate.push_item(leaf.items()[index], summaries[index]);
    }
    aggregate.end_leaf();
    return index;
  }

  // Passes the child or item with `summary` when the target lies beyond its end, or exactly at
  // its end with right bias.
  bool pass(const Summary& summary, const S& target, Bias bias) {
    S end = seek_position_;
    add_summary(end, summary);
    const bool passed = end < target || (end == target && bias == Bias::Right);
    if (passed) {
      seek_position_ = std::move(end);
      add_summary(sum_position_, summary);
    }
    return passed;
  }

  void set_entry_positions(StackEntry& entry) const {
    entry.seek_position = seek_position_;
    entry.sum_position = sum_position_;
  }

  const SumTree<T>* tree_;
  boost::container::static_vector<StackEntry, STACK_CAPACITY> stack_;
  S seek_position_{};
  U sum_position_{};
  bool positioned_ = false;
  bool past_end_ = false;
};

}  // namespace base::sum_tree
