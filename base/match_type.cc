/*
 * Classifies a candidate as a prefix match, a scored fuzzy match or no match, and hashes the
 * outcome. The hash covers the same data as the defaulted equality, so equal matches hash alike.
 */
#include "base/match_type.h"

#include "base/fuzzy_match.h"
#include "base/prefix_match.h"

namespace base {

std::optional<MatchType> get_match_type(Matcher matcher, std::string_view query,
                                        std::string_view candidate) {
  switch (matcher) {
    case Matcher::ExactPrefix:
      if (candidate.starts_with(query)) {
        return MatchType{MatchType::Prefix{}};
      }
      return std::nullopt;
    case Matcher::CaseInsensitivePrefix:
      if (case_insensitive_starts_with(query, candidate)) {
        return MatchType{MatchType::Prefix{}};
      }
      return std::nullopt;
    case Matcher::FuzzyFallback: {
      // Tried first, so a candidate that would match both ways is reported as a prefix, without
      // score or positions.
      if (case_insensitive_starts_with(query, candidate)) {
        return MatchType{MatchType::Prefix{}};
      }
      std::optional<FuzzyMatchResult> fuzzy = match_indices_case_insensitive(candidate, query);
      if (!fuzzy) {
        return std::nullopt;
      }
      return MatchType{MatchType::Fuzzy{fuzzy->score, std::move(fuzzy->matched_indices)}};
    }
  }
  // Reached only for a value outside the enumerators, as each case returns.
  return std::nullopt;
}

}  // namespace base

size_t std::hash<base::MatchType>::operator()(const base::MatchType& match_type) const noexcept {
  // Mixes each 64-bit word in the order discriminant, score, count, positions.
  size_t seed = 0;
  // The shifted old seed makes the order of the words matter, so swapped words generally hash
  // differently.
  auto mix = [&seed](uint64_t word) {
    seed ^= std::hash<uint64_t>()(word) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  };
  // 0 for a prefix, which mixes in nothing more, and 1 for a fuzzy match.
  mix(match_type.value.index());
  if (const auto* fuzzy = std::get_if<base::MatchType::Fuzzy>(&match_type.value)) {
    mix(static_cast<uint64_t>(fuzzy->score));
    mix(fuzzy->matched_indices.size());
    for (size_t index : fuzzy->matched_indices) {
      mix(index);
    }
  }
  return seed;
}
