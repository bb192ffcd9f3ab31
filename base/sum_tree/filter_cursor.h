#pragma once

#include <concepts>
#include <utility>

#include "base/sum_tree/cursor.h"
#include "base/sum_tree/dimension.h"
#include "base/sum_tree/sum_tree.h"

namespace base::sum_tree {

// Visits only the items whose summary passes `filter`, never entering a subtree whose cached
// summary fails it. The filter must be consistent with the summaries: whenever an item
// passes, every node above it passes too. `sum_position` counts every item before the current
// one, visited or not.
template <typename F, typename T, typename U>
class FilterCursor {
  static_assert(Item<T> && Dimension<U, SummaryOf<T>>);
  static_assert(std::predicate<F&, const SummaryOf<T>&>);

 public:
  using Summary = SummaryOf<T>;

  // Stands on the first item that passes, or past the end when none does.
  FilterCursor(const SumTree<T>& tree, F filter) : cursor_(tree), filter_(std::move(filter)) {
    if (filter_(tree.summary())) {
      cursor_.descend_to_first_item(tree, filter_);
    } else {
      cursor_.positioned_ = true;
      cursor_.past_end_ = true;
    }
  }

  const T* item() const { return cursor_.item(); }
  const U& sum_position() const { return cursor_.sum_position(); }

  // Moves to the next item that passes.
  void next() {
    cursor_.require_positioned();
    auto& stack = cursor_.stack_;
    if (stack.empty()) {
      if (!cursor_.past_end_) cursor_.descend_to_first_item(*cursor_.tree_, filter_);
    } else {
      step_from_current();
    }
    cursor_.past_end_ = stack.empty();
  }

 private:
  void step_from_current() {
    auto& stack = cursor_.stack_;
    while (!stack.empty()) {
      auto& entry = stack.back();
      const auto& node = entry.tree->node();
      const NodeArray<Summary>& summaries = node.child_summaries();
      if (node.is_leaf()) {
        while (entry.index < summaries.size()) {
          cursor_.add_to_positions(summaries[entry.index]);
          cursor_.add_to_entry(entry, summaries[entry.index]);
          if (++entry.index < summaries.size() && filter_(summaries[entry.index])) return;
        }
        stack.pop_back();
        continue;
      }
      // The child at `index` has been walked; the cursor's positions already include it.
      while (entry.index < summaries.size()) {
        cursor_.add_to_entry(entry, summaries[entry.index]);
        if (++entry.index == summaries.size()) break;
        if (filter_(summaries[entry.index])) {
          cursor_.descend_to_first_item(node.child_trees()[entry.index], filter_);
          return;
        }
        cursor_.add_to_positions(summaries[entry.index]);
      }
      stack.pop_back();
    }
  }

  Cursor<T, Empty, U> cursor_;
  F filter_;
};

}  // namespace base::sum_tree
