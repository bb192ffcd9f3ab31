#pragma once

#include "app/workspace/persistence/app_state.h"

namespace vorn::pane_group {

// Horizontal: side by side; Vertical: stacked. The saved layout uses the same axis.
using Axis = app_state::Axis;

// Where a split puts the new pane, or where navigation looks for a neighbour.
enum class Direction { Left, Right, Up, Down };

constexpr Axis axis_of(Direction direction) {
  return direction == Direction::Left || direction == Direction::Right ? Axis::Horizontal
                                                                       : Axis::Vertical;
}

// Left and Up point to the side before a pane, towards smaller child indexes.
constexpr bool points_before(Direction direction) {
  return direction == Direction::Left || direction == Direction::Up;
}

}  // namespace vorn::pane_group
