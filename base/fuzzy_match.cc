#include "base/fuzzy_match.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"

namespace base {

std::optional<FuzzyMatchResult> match_internal(std::string_view text, std::string_view pattern,
                                               const FuzzyMatcher& matcher) {
  std::optional<FuzzyCharMatch> match = matcher.fuzzy_indices(text, pattern);
  if (!match) {
    return std::nullopt;
  }
  // The indices ascend and no byte offset is below its character index: one walk over the text
  // turns them into byte offsets in place.
  FuzzyMatchResult result{match->score, std::move(match->char_indices)};
  auto next = result.matched_indices.begin();
  size_t char_index = 0;
  for (size_t at = 0; at < text.size() && next != result.matched_indices.end(); ++char_index) {
    if (*next == char_index) {
      *next = at;
      ++next;
    }
    at += static_cast<unsigned char>(text[at]) < 0x80
              ? 1
              : std::max<size_t>(1, utf8_sequence_length(text, at));
  }
  return result;
}

std::optional<FuzzyMatchResult> match_indices_case_insensitive(std::string_view text,
                                                               std::string_view pattern) {
  return match_internal(text, pattern, FuzzyMatcher(FuzzyScoring{}, /*ignore_case=*/true));
}

}  // namespace base
