#pragma once

#include <unordered_set>
#include <vector>

#include "app/completion/engine/suggestion.h"

namespace vorn::completion {

// Ranked suggestions without repeats, kept in the order they arrived so that ties come out
// the same on every run.
class SuggestionSet {
 public:
  void insert(MatchedSuggestion suggestion);
  void unite(SuggestionSet other);
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  // The members in priority order.
  std::vector<MatchedSuggestion> in_priority_order() const;

 private:
  std::vector<MatchedSuggestion> items_;
  std::unordered_set<MatchedSuggestion> seen_;
};

// The suggestions of one kind of location, bucketed by their priority.
struct CompletionResults {
  std::vector<MatchedSuggestion> unranked;
  SuggestionSet overall_top;
  SuggestionSet overall_bottom;
  SuggestionSet group_top;
  SuggestionSet group_bottom;
  // Set once an argument's values were looked for: empty results then mean there are none.
  bool values_sought = false;

  static CompletionResults from(std::vector<MatchedSuggestion> suggestions);
  void insert(MatchedSuggestion suggestion);
  void extend(CompletionResults other);
  bool empty() const;
};

// Several kinds merged: the in-group ranking already applied, the overall sets still apart.
struct CollapsedCompletionResults {
  std::vector<MatchedSuggestion> ordered;
  SuggestionSet overall_top;
  SuggestionSet overall_bottom;

  static CollapsedCompletionResults from(CompletionResults results);
  void extend(CollapsedCompletionResults other);
};

// Top before bottom, then the higher clamped value, then the smaller display text without its
// trailing "/".
bool priority_order_less(const MatchedSuggestion& a, const MatchedSuggestion& b);

}  // namespace vorn::completion
