/*
 * A half-open run of block indices: 5 to 8 contains 5, 6 and 7, while equal ends contain nothing.
 */
#pragma once

#include "app/terminal/model/blocks/block_index.h"

namespace vorn::terminal {

// Blocks [start, end).
struct BlockRange {
  BlockIndex start;
  BlockIndex end;
  bool contains(BlockIndex index) const { return start <= index && index < end; }
  friend bool operator==(const BlockRange&, const BlockRange&) = default;
};

}  // namespace vorn::terminal
