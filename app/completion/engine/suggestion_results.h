#pragma once

#include <string_view>
#include <vector>

#include "app/completion/engine/suggestion.h"
#include "base/match_type.h"
#include "base/span.h"

namespace vorn::completion {

// The answer to a completion request: ranked suggestions and the part of the line they
// replace.
struct SuggestionResults {
  base::Span replacement_span;
  std::vector<MatchedSuggestion> results;
  base::Matcher matcher = base::Matcher::CaseInsensitivePrefix;

  // The suggestions that still fit the query, each with how it matched it: an exact match
  // first, then prefix matches in order, then fuzzy matches best first.
  std::vector<MatchedSuggestion> filter_by_query(std::string_view query) const;
};

// The longest common prefix of the suggestions' replacements.
std::optional<std::string> longest_common_replacement_prefix(
    const std::vector<MatchedSuggestion>& suggestions);

}  // namespace vorn::completion
