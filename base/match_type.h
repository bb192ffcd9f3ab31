#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

namespace base {

// How a completion request matches candidates against the typed query.
enum class Matcher : uint8_t {
  // The candidate starts with the query, byte for byte.
  ExactPrefix = 0,
  // The candidate starts with the query, ASCII letters compared without case.
  CaseInsensitivePrefix = 1,
  // As the case-insensitive prefix; when that fails, an ignore-case fuzzy match.
  FuzzyFallback = 2,
};

// The kind of match found: a prefix (exact matches included) or a scored fuzzy match.
struct MatchType {
  struct Prefix {
    friend bool operator==(const Prefix&, const Prefix&) = default;
  };
  struct Fuzzy {
    int64_t score = 0;
    // Byte offsets into the candidate, ascending.
    std::vector<size_t> matched_indices;
    friend bool operator==(const Fuzzy&, const Fuzzy&) = default;
  };

  std::variant<Prefix, Fuzzy> value;

  friend bool operator==(const MatchType&, const MatchType&) = default;
};

std::optional<MatchType> get_match_type(Matcher matcher, std::string_view query,
                                        std::string_view candidate);

}  // namespace base

template <>
struct std::hash<base::MatchType> {
  size_t operator()(const base::MatchType& match_type) const noexcept;
};
