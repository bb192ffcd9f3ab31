#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/fuzzy_matcher.h"

namespace base {

struct FuzzyMatchResult {
  int64_t score = 0;
  // Byte offsets of the matched characters' first bytes, ascending, for highlighting.
  std::vector<size_t> matched_indices;

  friend bool operator==(const FuzzyMatchResult&, const FuzzyMatchResult&) = default;
};

// The pattern matched in the text by `matcher`, with the positions in bytes.
std::optional<FuzzyMatchResult> match_internal(std::string_view text, std::string_view pattern,
                                               const FuzzyMatcher& matcher);

// `match_internal` with the default weights, ignoring case.
std::optional<FuzzyMatchResult> match_indices_case_insensitive(std::string_view text,
                                                               std::string_view pattern);

}  // namespace base
