#pragma once

#include <compare>
#include <cstddef>
#include <span>
#include <tl/expected.hpp>
#include <type_traits>

namespace base {

// The index at which a value goes into `sorted`. `compare(element)` tells, or fails to tell,
// how the element orders against the value; the first failure ends the search. Among equal
// elements the value goes just before the last one.
template <typename T, typename Compare>
auto find_insertion_index(std::span<const T> sorted, Compare&& compare)
    -> tl::expected<size_t, typename std::invoke_result_t<Compare&, const T&>::error_type> {
  if (sorted.empty()) {
    return 0;
  }
  size_t base = 0;
  size_t size = sorted.size();
  while (size > 1) {
    const size_t half = size / 2;
    const size_t mid = base + half;
    auto order = compare(sorted[mid]);
    if (!order) {
      return tl::unexpected(std::move(order.error()));
    }
    if (!std::is_gt(*order)) {
      base = mid;
    }
    size -= half;
  }
  auto order = compare(sorted[base]);
  if (!order) {
    return tl::unexpected(std::move(order.error()));
  }
  return std::is_lt(*order) ? base + 1 : base;
}

}  // namespace base
