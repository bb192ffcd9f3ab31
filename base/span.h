#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

namespace base {

// A half-open byte range of one text: from `start` up to but not including `end`.
struct Span {
  uint64_t start = 0;
  uint64_t end = 0;

  // From this span's start to the other's end.
  Span until(Span other) const;

  // The part of `text` this span covers; the span must have been taken from that text.
  std::string_view slice(std::string_view text) const;

  friend bool operator==(const Span&, const Span&) = default;
};

// A parsed piece together with where it stands in the text.
template <typename T>
struct Spanned {
  Span span;
  T item;

  template <typename F>
  Spanned<std::invoke_result_t<F, T>> map(F&& f) && {
    return {span, std::forward<F>(f)(std::move(item))};
  }
  template <typename F>
  Spanned<std::invoke_result_t<F, const T&>> map(F&& f) const& {
    return {span, std::forward<F>(f)(item)};
  }

  friend bool operator==(const Spanned&, const Spanned&) = default;
};

// Values that know the span of text they stand for.
template <typename T>
concept HasSpan = requires(const T& value) {
  { value.span() } -> std::same_as<Span>;
};

}  // namespace base
