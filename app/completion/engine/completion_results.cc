/*
 * Sorts matched suggestions into buckets by the scope and side of their priority, then merges the
 * buckets into one list. Results are first extended with others, then collapsed, which fixes the
 * order within the group; the overall sets stay separate so that they can still be united across
 * groups.
 */
#include "app/completion/engine/completion_results.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vorn::completion {
namespace {

// A folder's listing is thousands of suggestions: they are moved along, never copied.
void append_moved(std::vector<MatchedSuggestion>& to, std::vector<MatchedSuggestion>& from) {
  // An empty target takes over the whole buffer instead of moving element by element. Either way
  // `from` must not be read afterwards.
  if (to.empty()) {
    to = std::move(from);
    return;
  }
  to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

void SuggestionSet::insert(MatchedSuggestion suggestion) {
  // seen_ takes a copy first, so the suggestion is still whole when it moves into items_.
  // Inserting A, B, A leaves A, B.
  if (!seen_.insert(suggestion).second) return;
  items_.push_back(std::move(suggestion));
}

void SuggestionSet::unite(SuggestionSet other) {
  for (MatchedSuggestion& suggestion : other.items_) insert(std::move(suggestion));
}

std::vector<MatchedSuggestion> SuggestionSet::in_priority_order() const {
  // A copy is sorted, so items_ stays in arrival order for later inserts.
  std::vector<MatchedSuggestion> sorted = items_;
  std::ranges::stable_sort(sorted, priority_order_less);
  return sorted;
}

bool priority_order_less(const MatchedSuggestion& a, const MatchedSuggestion& b) {
  // A missing priority compares as a default one; `none` must live as long as the references
  // below.
  const Priority none{};
  const Priority& pa = a.suggestion.priority ? *a.suggestion.priority : none;
  const Priority& pb = b.suggestion.priority ? *b.suggestion.priority : none;
  if (pa.is_top() != pb.is_top()) return pa.is_top();
  if (pa.effective_value() != pb.effective_value()) {
    return pa.effective_value() > pb.effective_value();
  }
  return display_order_less(a.suggestion.display_text(), b.suggestion.display_text());
}

CompletionResults CompletionResults::from(std::vector<MatchedSuggestion> suggestions) {
  CompletionResults results;
  for (MatchedSuggestion& suggestion : suggestions) results.insert(std::move(suggestion));
  return results;
}

void CompletionResults::insert(MatchedSuggestion suggestion) {
  // This refers into `suggestion`, so the bucket has to be chosen before the move; a member call
  // evaluates its object before its arguments.
  const std::optional<Priority>& priority = suggestion.suggestion.priority;
  if (priority && priority->scope == kScopeOverall) {
    (priority->is_top() ? overall_top : overall_bottom).insert(std::move(suggestion));
  } else if (priority && priority->scope == kScopeInGroup) {
    (priority->is_top() ? group_top : group_bottom).insert(std::move(suggestion));
  } else {
    // A plain vector: repeats stay.
    unranked.push_back(std::move(suggestion));
  }
}

void CompletionResults::extend(CompletionResults other) {
  append_moved(unranked, other.unranked);
  overall_top.unite(std::move(other.overall_top));
  overall_bottom.unite(std::move(other.overall_bottom));
  group_top.unite(std::move(other.group_top));
  group_bottom.unite(std::move(other.group_bottom));
  // One side having looked is enough.
  values_sought = values_sought || other.values_sought;
}

bool CompletionResults::empty() const {
  return unranked.empty() && overall_top.empty() && overall_bottom.empty() && group_top.empty() &&
         group_bottom.empty();
}

CollapsedCompletionResults CollapsedCompletionResults::from(CompletionResults results) {
  CollapsedCompletionResults collapsed;
  // Top T, unranked U and V, and bottom B come out as T, U, V, B.
  collapsed.ordered = results.group_top.in_priority_order();
  append_moved(collapsed.ordered, results.unranked);
  std::vector<MatchedSuggestion> bottom = results.group_bottom.in_priority_order();
  append_moved(collapsed.ordered, bottom);
  collapsed.overall_top = std::move(results.overall_top);
  collapsed.overall_bottom = std::move(results.overall_bottom);
  return collapsed;
}

void CollapsedCompletionResults::extend(CollapsedCompletionResults other) {
  // The other list goes behind this one without sorting again, so this one's bottom entries
  // precede the other's top ones.
  append_moved(ordered, other.ordered);
  overall_top.unite(std::move(other.overall_top));
  overall_bottom.unite(std::move(other.overall_bottom));
}

}  // namespace vorn::completion
