/*
 * Gathers the results of all sources into one unsorted list, leaving the caller to order it with
 * `sort_results`.
 */
#include "app/workspace/command_search/command_search_mixer.h"

#include <algorithm>
#include <cmath>

namespace vorn::search {

CommandSearchResults CommandSearchMixer::run_query(const Query& query) const {
  CommandSearchResults all;
  for (const auto& source : sources_) {
    CommandSearchResults found = source->run_query(query);
    for (auto& result : found) all.push_back(std::move(result));
  }
  return all;
}

void CommandSearchMixer::sort_results(CommandSearchResults& results) {
  std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) {
    const double x = a->score();
    const double y = b->score();
    // NaN compares false with everything, which would break the strict ordering the sort requires.
    // Ranking it above all numbers, and equal to itself, restores that: 2, NaN, 1 becomes 1, 2,
    // NaN.
    if (std::isnan(x)) return false;
    if (std::isnan(y)) return true;
    return x < y;
  });
}

size_t CommandSearchMixer::size() const {
  size_t total = 0;
  for (const auto& source : sources_) total += source->size();
  return total;
}

}  // namespace vorn::search
