#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace vorn::palette {

// One item that matched a query: its position in the source list, its score and the byte
// offsets of its matched characters.
struct FuzzyCandidate {
  size_t index = 0;
  int64_t score = 0;
  std::vector<size_t> matched_bytes;
  friend bool operator==(const FuzzyCandidate&, const FuzzyCandidate&) = default;
};

// The items whose text matches the query ignoring case, best first; equal scores keep the
// source order. An empty query keeps every item with score 0 and nothing matched.
std::vector<FuzzyCandidate> fuzzy_filter(size_t count,
                                         const std::function<std::string_view(size_t)>& text_of,
                                         std::string_view query);

}  // namespace vorn::palette
