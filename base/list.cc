/*
 * Marks the texts to keep from the back, then collects them from the front.
 */
#include "base/list.h"

#include <string_view>
#include <unordered_set>

namespace base {

std::vector<std::string> dedupe_from_last(std::vector<std::string> items) {
  std::vector<bool> keep(items.size(), false);
  {
    // These views point into `items`, so the set ends before the strings are moved out.
    std::unordered_set<std::string_view> seen;
    for (size_t i = items.size(); i-- > 0;) {
      keep[i] = seen.insert(items[i]).second;
    }
  }
  std::vector<std::string> kept;
  for (size_t i = 0; i < items.size(); ++i) {
    if (keep[i]) {
      kept.push_back(std::move(items[i]));
    }
  }
  return kept;
}

}  // namespace base
