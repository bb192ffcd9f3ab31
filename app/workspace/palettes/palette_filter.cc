/*
 * Runs each item's text through the fuzzy matcher, drops the items that fail and sorts the rest by
 * falling score.
 */
#include "app/workspace/palettes/palette_filter.h"

#include <algorithm>

#include "base/fuzzy_match.h"

namespace vorn::palette {

std::vector<FuzzyCandidate> fuzzy_filter(size_t count,
                                         const std::function<std::string_view(size_t)>& text_of,
                                         std::string_view query) {
  std::vector<FuzzyCandidate> out;
  out.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    // The matcher is skipped here, so text_of is not called at all for an empty query.
    if (query.empty()) {
      out.push_back({i, 0, {}});
      continue;
    }
    std::optional<base::FuzzyMatchResult> match =
        base::match_indices_case_insensitive(text_of(i), query);
    if (match) out.push_back({i, match->score, std::move(match->matched_indices)});
  }
  // Scores 5, 9, 5 at positions 0, 1, 2 come out as positions 1, 0, 2.
  std::stable_sort(out.begin(), out.end(), [](const FuzzyCandidate& a, const FuzzyCandidate& b) {
    return a.score > b.score;
  });
  return out;
}

}  // namespace vorn::palette
