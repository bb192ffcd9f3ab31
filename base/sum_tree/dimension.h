#pragma once

#include <compare>
#include <concepts>
#include <span>
#include <type_traits>
#include <utility>

namespace base::sum_tree {

// A summary is a monoid: its default value is zero and `+=` adds another summary on the right.
// Sums are always formed left to right, so the addition need not be commutative.
template <typename S>
concept Summary = std::default_initializable<S> && std::copyable<S> &&
    requires(S& s, const S& other) {
  { s += other } -> std::same_as<S&>;
};

// The sum of a run of summaries, left to right. A summary type may offer a static `sum_of` that
// forms the same sum faster: nodes re-sum their entries after every change.
template <Summary S>
S sum_of(std::span<const S> summaries) {
  if constexpr (requires { { S::sum_of(summaries) } -> std::same_as<S>; }) {
    return S::sum_of(summaries);
  } else {
    S sum;
    for (const S& summary : summaries) sum += summary;
    return sum;
  }
}

// An item of a tree knows its own summary (by value or by reference).
template <typename T>
concept Item = std::copyable<T> && requires(const T& item) {
  item.summary();
} && Summary<std::remove_cvref_t<decltype(std::declval<const T&>().summary())>>;

template <Item T>
using SummaryOf = std::remove_cvref_t<decltype(std::declval<const T&>().summary())>;

// A quantity accumulated from summaries (a position measured in it). A summary type is a
// dimension of itself, adding whole summaries.
template <typename D, typename S>
concept Dimension = std::default_initializable<D> && std::copyable<D> &&
    (std::same_as<D, S> || requires(D & d, const S& summary) { d.add_summary(summary); });

// A dimension that a cursor can seek by: targets are compared with the positions it reaches.
template <typename D, typename S>
concept SeekDimension = Dimension<D, S> && std::totally_ordered<D>;

template <typename D, typename S>
requires Dimension<D, S>
void add_summary(D& dimension, const S& summary) {
  if constexpr (std::same_as<D, S>) {
    dimension += summary;
  } else {
    dimension.add_summary(summary);
  }
}

// The dimension that carries nothing: for cursors that need only one of their two positions.
struct Empty {
  template <typename S>
  void add_summary(const S&) {}
  friend constexpr auto operator<=>(Empty, Empty) = default;
};

}  // namespace base::sum_tree
