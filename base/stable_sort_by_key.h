#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

// A stable sort for large records: each record's key is taken once, the keys are sorted with
// their positions, and each record is then moved once into place, instead of being moved at
// every step of a merge. The keys are values (a key returned by reference is copied); a view
// may refer into the records.
template <typename T, typename KeyOf>
void stable_sort_by_key(std::vector<T>& items, KeyOf key_of) {
  using Key = std::decay_t<decltype(key_of(items.front()))>;
  std::vector<std::pair<Key, size_t>> keys;
  keys.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keys.emplace_back(key_of(items[i]), i);
  // Equal keys fall back on their positions, which keeps them in their first order.
  std::sort(keys.begin(), keys.end());
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (const auto& [key, at] : keys) sorted.push_back(std::move(items[at]));
  items = std::move(sorted);
}

}  // namespace base
