#include "base/fuzzy_match.h"

#include <algorithm>

#include "base/utf8.h"

namespace base {

std::optional<FuzzyMatchResult> match_internal(std::string_view text, std::string_view pattern,
                                               const FuzzyMatcher& matcher) {
  std::optional<FuzzyCharMatch> match = matcher.fuzzy_indices(text, pattern);
  if (!match) {
    return std::nullopt;
  }
  FuzzyMatchResult result{match->score, {}};
  // The indices ascend: one walk over the text finds every byte offset.
  auto next = match->char_indices.begin();
  size_t char_index = 0;
  for (size_t at = 0; at < text.size() && next != match->char_indices.end(); ++char_index) {
    if (*next == char_index) {
      result.matched_indices.push_back(at);
      ++next;
    }
    at += std::max<size_t>(1, utf8_sequence_length(text, at));
  }
  return result;
}

std::optional<FuzzyMatchResult> match_indices_case_insensitive(std::string_view text,
                                                               std::string_view pattern) {
  return match_internal(text, pattern, FuzzyMatcher(FuzzyScoring{}, /*ignore_case=*/true));
}

}  // namespace base
