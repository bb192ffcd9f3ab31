/*
 * Filters the history through a fuzzy matcher and sorts what is left by rising score; an empty
 * query skips both steps.
 */
#include "app/terminal/history_search/history_search_matches.h"

#include <algorithm>

#include "base/fuzzy_match.h"

namespace vorn::terminal::history_search {

std::vector<HistoryMatch> compute_matches(const std::vector<CommandHistoryItem>& items,
                                          std::string_view query) {
  std::vector<HistoryMatch> matches;
  if (query.empty()) {
    matches.reserve(items.size());
    // Stores the address of the element, so a match dangles once `items` is changed or destroyed.
    for (const CommandHistoryItem& item : items) matches.push_back({&item, 0, {}});
    return matches;
  }
  const base::FuzzyMatcher matcher;
  for (const CommandHistoryItem& item : items) {
    if (auto found = base::match_internal(item.command, query, matcher)) {
      matches.push_back({&item, found->score, std::move(found->matched_indices)});
    }
  }
  // The sort must be stable: std::sort could reorder commands with equal scores.
  std::stable_sort(matches.begin(), matches.end(),
                   [](const HistoryMatch& a, const HistoryMatch& b) { return a.score < b.score; });
  return matches;
}

}  // namespace vorn::terminal::history_search
