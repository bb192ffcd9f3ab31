#pragma once

#include <compare>
#include <cstddef>

namespace vorn::terminal {

// One kind of grid coordinate. Kinds never convert into each other or from a plain number
// without saying so, so a screen line cannot be passed where a stored row is meant.
template <typename Kind>
struct GridIndex {
  size_t value = 0;

  constexpr GridIndex() = default;
  constexpr explicit GridIndex(size_t v) : value(v) {}

  friend constexpr bool operator==(GridIndex, GridIndex) = default;
  friend constexpr auto operator<=>(GridIndex, GridIndex) = default;

  // Offsets by a count.
  friend constexpr GridIndex operator+(GridIndex a, size_t n) { return GridIndex(a.value + n); }
  friend constexpr GridIndex operator-(GridIndex a, size_t n) { return GridIndex(a.value - n); }
  constexpr GridIndex& operator+=(size_t n) {
    value += n;
    return *this;
  }
  constexpr GridIndex& operator-=(size_t n) {
    value -= n;
    return *this;
  }
  constexpr GridIndex& operator++() {
    ++value;
    return *this;
  }
  constexpr GridIndex& operator--() {
    --value;
    return *this;
  }
  // How many apart two coordinates of one kind are.
  friend constexpr size_t operator-(GridIndex a, GridIndex b) { return a.value - b.value; }
};

// A line of the visible screen: 0 is the top visible line.
using VisibleLine = GridIndex<struct VisibleLineKind>;
// A row of the whole buffer: 0 is the oldest row kept in history.
using AbsoluteRow = GridIndex<struct AbsoluteRowKind>;
using Column = GridIndex<struct ColumnKind>;

// A position on the visible screen.
struct VisiblePoint {
  VisibleLine line;
  Column col;
  friend bool operator==(const VisiblePoint&, const VisiblePoint&) = default;
};

// A position in the whole buffer.
struct Point {
  AbsoluteRow row;
  Column col;
  friend bool operator==(const Point&, const Point&) = default;
  friend auto operator<=>(const Point&, const Point&) = default;
};

}  // namespace vorn::terminal
