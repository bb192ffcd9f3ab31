#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace base {

// The weights of a fuzzy match: what a matched character earns, what gaps cost and the bonuses
// for matches where words begin and for runs of consecutive matches.
struct FuzzyScoring {
  int64_t score_match = 16;
  int64_t gap_start = -3;
  int64_t gap_extension = -1;
  int64_t bonus_first_char_multiplier = 2;
  // At the start of the text or after white space.
  int64_t bonus_head = 8;
  // After punctuation, or on punctuation itself.
  int64_t bonus_break = 7;
  // At a lower-to-upper case change or where digits begin.
  int64_t bonus_camel = 6;
  int64_t bonus_consecutive = 4;
  int64_t penalty_case_mismatch = -2;
};

struct FuzzyCharMatch {
  int64_t score = 0;
  // The matched characters of the text, counted in characters from 0, ascending.
  std::vector<size_t> char_indices;
};

// Finds the pattern's characters in order inside a text and scores the best placement. Invalid
// UTF-8 counts one character per bad byte.
class FuzzyMatcher {
 public:
  explicit FuzzyMatcher(FuzzyScoring scoring = {}, bool ignore_case = true)
      : scoring_(scoring), ignore_case_(ignore_case) {}

  // None when some pattern character cannot be placed. An empty pattern matches with score 0.
  std::optional<FuzzyCharMatch> fuzzy_indices(std::string_view text,
                                              std::string_view pattern) const;

 private:
  FuzzyScoring scoring_;
  bool ignore_case_;
};

}  // namespace base
