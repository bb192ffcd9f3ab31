#include "base/fuzzy_matcher.h"

#include <utf8proc.h>

#include <limits>

#include "base/utf8.h"

namespace base {
namespace {

enum class CharClass { White, Punctuation, Lower, Upper, Number };

std::vector<char32_t> decode(std::string_view text) {
  std::vector<char32_t> chars;
  chars.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    size_t length = utf8_sequence_length(text, at);
    if (length == 0) {
      chars.push_back(0xFFFD);
      ++at;
      continue;
    }
    utf8proc_int32_t c = 0;
    utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data() + at),
                     static_cast<utf8proc_ssize_t>(length), &c);
    chars.push_back(static_cast<char32_t>(c));
    at += length;
  }
  return chars;
}

CharClass classify(char32_t c) {
  switch (utf8proc_category(static_cast<utf8proc_int32_t>(c))) {
    case UTF8PROC_CATEGORY_LU:
    case UTF8PROC_CATEGORY_LT:
      return CharClass::Upper;
    case UTF8PROC_CATEGORY_LL:
    case UTF8PROC_CATEGORY_LM:
    case UTF8PROC_CATEGORY_LO:
    case UTF8PROC_CATEGORY_MN:
    case UTF8PROC_CATEGORY_MC:
      return CharClass::Lower;
    case UTF8PROC_CATEGORY_ND:
    case UTF8PROC_CATEGORY_NL:
    case UTF8PROC_CATEGORY_NO:
      return CharClass::Number;
    case UTF8PROC_CATEGORY_ZS:
    case UTF8PROC_CATEGORY_ZL:
    case UTF8PROC_CATEGORY_ZP:
    case UTF8PROC_CATEGORY_CC:
      return CharClass::White;
    default:
      return CharClass::Punctuation;
  }
}

char32_t fold(char32_t c) {
  return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
}

int64_t position_bonus(const FuzzyScoring& scoring, std::optional<CharClass> previous,
                       CharClass current) {
  if (current == CharClass::White) {
    return 0;
  }
  if (!previous || *previous == CharClass::White) {
    return scoring.bonus_head;
  }
  if (*previous == CharClass::Punctuation || current == CharClass::Punctuation) {
    return scoring.bonus_break;
  }
  if ((*previous == CharClass::Lower && current == CharClass::Upper) ||
      (*previous != CharClass::Number && current == CharClass::Number)) {
    return scoring.bonus_camel;
  }
  return 0;
}

constexpr int64_t kNone = std::numeric_limits<int64_t>::min() / 4;
constexpr size_t kNoPredecessor = std::numeric_limits<size_t>::max();

}  // namespace

std::optional<FuzzyCharMatch> FuzzyMatcher::fuzzy_indices(std::string_view text_bytes,
                                                          std::string_view pattern_bytes) const {
  const std::vector<char32_t> text = decode(text_bytes);
  const std::vector<char32_t> pattern = decode(pattern_bytes);
  if (pattern.empty()) {
    return FuzzyCharMatch{};
  }
  auto equal = [&](char32_t a, char32_t b) { return ignore_case_ ? fold(a) == fold(b) : a == b; };

  // The earliest and latest places the pattern can occupy bound the table; no placement at all
  // means no match.
  size_t first = 0;
  size_t p = 0;
  for (size_t j = 0; j < text.size() && p < pattern.size(); ++j) {
    if (equal(text[j], pattern[p])) {
      if (p == 0) {
        first = j;
      }
      ++p;
    }
  }
  if (p < pattern.size()) {
    return std::nullopt;
  }

  const size_t n = text.size();
  const size_t m = pattern.size();
  std::vector<int64_t> bonus(n);
  for (size_t j = 0; j < n; ++j) {
    std::optional<CharClass> previous;
    if (j > 0) {
      previous = classify(text[j - 1]);
    }
    bonus[j] = position_bonus(scoring_, previous, classify(text[j]));
  }

  // best[i][j]: the best score of pattern[0..i] with pattern[i] placed on text[j]; from[i][j] the
  // place of pattern[i - 1] in that placement.
  std::vector<int64_t> best(m * n, kNone);
  std::vector<size_t> from(m * n, kNoPredecessor);
  for (size_t i = 0; i < m; ++i) {
    int64_t gap_score = kNone;
    size_t gap_from = kNoPredecessor;
    for (size_t j = first + i; j < n; ++j) {
      if (i > 0 && j >= 2) {
        // A gap of j - k - 1 characters after pattern[i - 1] on text[k].
        if (gap_score != kNone) {
          gap_score += scoring_.gap_extension;
        }
        const int64_t opened = best[(i - 1) * n + j - 2];
        if (opened != kNone && opened + scoring_.gap_start >= gap_score) {
          gap_score = opened + scoring_.gap_start;
          gap_from = j - 2;
        }
      }
      if (!equal(text[j], pattern[i])) {
        continue;
      }
      int64_t score =
          scoring_.score_match + bonus[j] * (i == 0 ? scoring_.bonus_first_char_multiplier : 1);
      if (ignore_case_ && text[j] != pattern[i]) {
        score += scoring_.penalty_case_mismatch;
      }
      if (i == 0) {
        best[j] = score;
        continue;
      }
      const int64_t consecutive = best[(i - 1) * n + j - 1];
      int64_t chosen = kNone;
      size_t chosen_from = kNoPredecessor;
      if (consecutive != kNone) {
        chosen = consecutive + scoring_.bonus_consecutive;
        chosen_from = j - 1;
      }
      if (gap_score != kNone && gap_score > chosen) {
        chosen = gap_score;
        chosen_from = gap_from;
      }
      if (chosen != kNone) {
        best[i * n + j] = chosen + score;
        from[i * n + j] = chosen_from;
      }
    }
  }

  size_t end = kNoPredecessor;
  for (size_t j = 0; j < n; ++j) {
    const int64_t score = best[(m - 1) * n + j];
    if (score != kNone && (end == kNoPredecessor || score > best[(m - 1) * n + end])) {
      end = j;
    }
  }
  if (end == kNoPredecessor) {
    return std::nullopt;
  }
  FuzzyCharMatch match;
  match.score = best[(m - 1) * n + end];
  match.char_indices.resize(m);
  size_t j = end;
  for (size_t i = m; i-- > 0;) {
    match.char_indices[i] = j;
    j = from[i * n + j];
  }
  return match;
}

}  // namespace base
