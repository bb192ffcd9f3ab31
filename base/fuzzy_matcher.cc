#include "base/fuzzy_matcher.h"

#include <utf8proc.h>

#include <algorithm>
#include <limits>

#include "base/utf8.h"

namespace base {
namespace {

enum class CharClass { White, Punctuation, Lower, Upper, Number };

void decode_into(std::string_view text, std::vector<char32_t>& chars) {
  chars.clear();
  size_t at = 0;
  while (at < text.size()) {
    // Most texts are ASCII, whose bytes are their characters.
    if (const auto byte = static_cast<unsigned char>(text[at]); byte < 0x80) {
      chars.push_back(byte);
      ++at;
      continue;
    }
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
}

// The classes of ASCII characters without a lookup, as Unicode's categories give them.
CharClass classify_ascii(char32_t c) {
  if (c >= 'a' && c <= 'z') return CharClass::Lower;
  if (c >= 'A' && c <= 'Z') return CharClass::Upper;
  if (c >= '0' && c <= '9') return CharClass::Number;
  if (c == ' ' || c < 0x20 || c == 0x7F) return CharClass::White;
  return CharClass::Punctuation;
}

CharClass classify(char32_t c) {
  if (c < 0x80) {
    return classify_ascii(c);
  }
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
  if (c < 0x80) {
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
  }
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

// False only when the pattern surely cannot be placed: both texts are ASCII and its bytes do not
// occur in order. Other characters can fold onto ASCII ones, so any of them means "maybe".
bool ascii_may_match(std::string_view text, std::string_view pattern, bool ignore_case) {
  auto fold_ascii = [&](unsigned char c) {
    return ignore_case && c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
  };
  for (unsigned char c : pattern) {
    if (c >= 0x80) return true;
  }
  if (pattern.empty()) return true;
  // Once every pattern byte is placed the rest of the text cannot change the answer.
  size_t next = 0;
  unsigned char wanted = fold_ascii(static_cast<unsigned char>(pattern[0]));
  for (unsigned char c : text) {
    if (c >= 0x80) return true;
    if (fold_ascii(c) == wanted) {
      if (++next == pattern.size()) return true;
      wanted = fold_ascii(static_cast<unsigned char>(pattern[next]));
    }
  }
  return false;
}

constexpr int64_t kNone = std::numeric_limits<int64_t>::min() / 4;
constexpr size_t kNoPredecessor = std::numeric_limits<size_t>::max();
constexpr size_t kMaxTableCells = size_t{1} << 20;
// Past these sizes a buffer is given back after the match, so one huge text does not stay held.
constexpr size_t kKeptTableCells = size_t{1} << 16;
constexpr size_t kKeptTextChars = size_t{1} << 14;

// The buffers of a match, reused by every match on a thread: a long list is scored without an
// allocation per text.
struct MatchScratch {
  std::vector<char32_t> text;
  std::vector<char32_t> pattern;
  std::vector<char32_t> text_keys;
  std::vector<char32_t> pattern_keys;
  std::vector<size_t> leftmost;
  std::vector<int64_t> best;
  std::vector<size_t> from;
};

// Lends the thread's buffers for one match and trims the oversized ones when it ends.
class ScratchLease {
 public:
  ScratchLease() : scratch_(thread_scratch()) {}
  ~ScratchLease() {
    if (scratch_.best.capacity() > kKeptTableCells) {
      scratch_.best = {};
      scratch_.from = {};
    }
    if (scratch_.text.capacity() > kKeptTextChars) {
      scratch_.text = {};
      scratch_.text_keys = {};
    }
    if (scratch_.pattern.capacity() > kKeptTextChars) {
      scratch_.pattern = {};
      scratch_.pattern_keys = {};
      scratch_.leftmost = {};
    }
  }
  ScratchLease(const ScratchLease&) = delete;
  ScratchLease& operator=(const ScratchLease&) = delete;
  MatchScratch* operator->() { return &scratch_; }

 private:
  static MatchScratch& thread_scratch() {
    thread_local MatchScratch scratch;
    return scratch;
  }
  MatchScratch& scratch_;
};

}  // namespace

std::optional<FuzzyCharMatch> FuzzyMatcher::fuzzy_indices(std::string_view text_bytes,
                                                          std::string_view pattern_bytes) const {
  // Rules out most of a long list before each text is decoded.
  if (!ascii_may_match(text_bytes, pattern_bytes, ignore_case_)) {
    return std::nullopt;
  }
  ScratchLease scratch;
  decode_into(text_bytes, scratch->text);
  decode_into(pattern_bytes, scratch->pattern);
  const std::vector<char32_t>& text = scratch->text;
  const std::vector<char32_t>& pattern = scratch->pattern;
  if (pattern.empty()) {
    return FuzzyCharMatch{};
  }
  // Folded once, not at every comparison of the table.
  auto fold_into = [&](const std::vector<char32_t>& chars, std::vector<char32_t>& folded) {
    folded.assign(chars.begin(), chars.end());
    if (ignore_case_) {
      for (char32_t& c : folded) c = fold(c);
    }
  };
  fold_into(text, scratch->text_keys);
  fold_into(pattern, scratch->pattern_keys);
  const std::vector<char32_t>& text_keys = scratch->text_keys;
  const std::vector<char32_t>& pattern_keys = scratch->pattern_keys;

  // The leftmost placement: none means no match, and nothing before its start can be used.
  std::vector<size_t>& leftmost = scratch->leftmost;
  leftmost.clear();
  for (size_t j = 0; j < text.size() && leftmost.size() < pattern.size(); ++j) {
    if (text_keys[j] == pattern_keys[leftmost.size()]) {
      leftmost.push_back(j);
    }
  }
  if (leftmost.size() < pattern.size()) {
    return std::nullopt;
  }

  const size_t n = text.size();
  const size_t m = pattern.size();
  // Only the characters that some pattern character lands on need their bonus.
  auto bonus_at = [&](size_t j) {
    std::optional<CharClass> previous;
    if (j > 0) {
      previous = classify(text[j - 1]);
    }
    return position_bonus(scoring_, previous, classify(text[j]));
  };
  auto match_score = [&](size_t i, size_t j) {
    int64_t score =
        scoring_.score_match + bonus_at(j) * (i == 0 ? scoring_.bonus_first_char_multiplier : 1);
    if (ignore_case_ && text[j] != pattern[i]) {
      score += scoring_.penalty_case_mismatch;
    }
    return score;
  };

  // A huge text (a script pasted into the history) would need a huge table: its leftmost
  // placement is scored instead of the best one.
  const size_t first = leftmost.front();
  const size_t width = n - first;
  if (width * m > kMaxTableCells) {
    FuzzyCharMatch match{0, leftmost};
    for (size_t i = 0; i < m; ++i) {
      match.score += match_score(i, leftmost[i]);
      if (i > 0) {
        const auto gap = static_cast<int64_t>(leftmost[i] - leftmost[i - 1] - 1);
        match.score += gap == 0 ? scoring_.bonus_consecutive
                                : scoring_.gap_start + scoring_.gap_extension * (gap - 1);
      }
    }
    return match;
  }

  // Cell (i, j) of the tables, for text[first + j]: the best score of pattern[0..i] with
  // pattern[i] placed there, and where pattern[i - 1] then sits.
  std::vector<int64_t>& best = scratch->best;
  std::vector<size_t>& from = scratch->from;
  best.assign(m * width, kNone);
  from.assign(m * width, kNoPredecessor);
  for (size_t i = 0; i < m; ++i) {
    int64_t gap_score = kNone;
    size_t gap_from = kNoPredecessor;
    for (size_t j = i; j < width; ++j) {
      if (i > 0 && j >= 2) {
        // A gap of j - k - 1 characters after pattern[i - 1] placed on k.
        if (gap_score != kNone) {
          gap_score += scoring_.gap_extension;
        }
        const int64_t opened = best[(i - 1) * width + j - 2];
        if (opened != kNone && opened + scoring_.gap_start >= gap_score) {
          gap_score = opened + scoring_.gap_start;
          gap_from = j - 2;
        }
      }
      if (text_keys[first + j] != pattern_keys[i]) {
        continue;
      }
      const int64_t score = match_score(i, first + j);
      if (i == 0) {
        best[j] = score;
        continue;
      }
      int64_t chosen = kNone;
      size_t chosen_from = kNoPredecessor;
      if (const int64_t consecutive = best[(i - 1) * width + j - 1]; consecutive != kNone) {
        chosen = consecutive + scoring_.bonus_consecutive;
        chosen_from = j - 1;
      }
      if (gap_score != kNone && gap_score > chosen) {
        chosen = gap_score;
        chosen_from = gap_from;
      }
      if (chosen != kNone) {
        best[i * width + j] = chosen + score;
        from[i * width + j] = chosen_from;
      }
    }
  }

  const int64_t* last_row = &best[(m - 1) * width];
  const size_t end = static_cast<size_t>(std::max_element(last_row, last_row + width) - last_row);
  FuzzyCharMatch match;
  match.score = last_row[end];
  match.char_indices.resize(m);
  size_t j = end;
  for (size_t i = m; i-- > 0;) {
    match.char_indices[i] = first + j;
    j = from[i * width + j];
  }
  return match;
}

}  // namespace base
