#include "app/completion/engine/completion_results.h"

#include <algorithm>

namespace vorn::completion {

void SuggestionSet::insert(MatchedSuggestion suggestion) {
  if (!seen_.insert(suggestion).second) return;
  items_.push_back(std::move(suggestion));
}

void SuggestionSet::unite(const SuggestionSet& other) {
  for (const MatchedSuggestion& suggestion : other.items_) insert(suggestion);
}

std::vector<MatchedSuggestion> SuggestionSet::in_priority_order() const {
  std::vector<MatchedSuggestion> sorted = items_;
  std::ranges::stable_sort(sorted, priority_order_less);
  return sorted;
}

bool priority_order_less(const MatchedSuggestion& a, const MatchedSuggestion& b) {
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
  const std::optional<Priority>& priority = suggestion.suggestion.priority;
  if (priority && priority->scope == kScopeOverall) {
    (priority->is_top() ? overall_top : overall_bottom).insert(std::move(suggestion));
  } else if (priority && priority->scope == kScopeInGroup) {
    (priority->is_top() ? group_top : group_bottom).insert(std::move(suggestion));
  } else {
    unranked.push_back(std::move(suggestion));
  }
}

void CompletionResults::extend(const CompletionResults& other) {
  unranked.insert(unranked.end(), other.unranked.begin(), other.unranked.end());
  overall_top.unite(other.overall_top);
  overall_bottom.unite(other.overall_bottom);
  group_top.unite(other.group_top);
  group_bottom.unite(other.group_bottom);
}

bool CompletionResults::empty() const {
  return unranked.empty() && overall_top.empty() && overall_bottom.empty() && group_top.empty() &&
         group_bottom.empty();
}

CollapsedCompletionResults CollapsedCompletionResults::from(const CompletionResults& results) {
  CollapsedCompletionResults collapsed;
  collapsed.ordered = results.group_top.in_priority_order();
  collapsed.ordered.insert(collapsed.ordered.end(), results.unranked.begin(),
                           results.unranked.end());
  std::vector<MatchedSuggestion> bottom = results.group_bottom.in_priority_order();
  collapsed.ordered.insert(collapsed.ordered.end(), bottom.begin(), bottom.end());
  collapsed.overall_top = results.overall_top;
  collapsed.overall_bottom = results.overall_bottom;
  return collapsed;
}

void CollapsedCompletionResults::extend(const CollapsedCompletionResults& other) {
  ordered.insert(ordered.end(), other.ordered.begin(), other.ordered.end());
  overall_top.unite(other.overall_top);
  overall_bottom.unite(other.overall_bottom);
}

}  // namespace vorn::completion
