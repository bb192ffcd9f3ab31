#pragma once

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "app/terminal/model/blocks/block_index.h"

namespace vorn::terminal {

// Every block index from the smaller to the larger end, inclusive. `start` is the block the
// user clicked first, so a range selected upwards has `start` > `end`.
struct SelectedBlockRange {
  BlockIndex start;
  BlockIndex end;

  BlockIndex low() const { return std::min(start, end); }
  BlockIndex high() const { return std::max(start, end); }
  bool contains(BlockIndex index) const { return low() <= index && index <= high(); }
  friend bool operator==(const SelectedBlockRange&, const SelectedBlockRange&) = default;
};

enum class BlockSelectionCardinality { None, One, Many };

std::string_view to_string(BlockSelectionCardinality cardinality);

// The blocks the user has selected, as ranges in the order they were made.
class SelectedBlocks {
 public:
  SelectedBlocks() = default;
  explicit SelectedBlocks(std::vector<SelectedBlockRange> ranges) : ranges_(std::move(ranges)) {}

  const std::vector<SelectedBlockRange>& ranges() const { return ranges_; }

  // Selects or deselects the clicked block. The neighbours are the nearest blocks on either
  // side that are not hidden, so ranges join across hidden blocks.
  void toggle(BlockIndex index, std::optional<BlockIndex> next_index,
              std::optional<BlockIndex> prior_index);

  // The ranges by their lowest block, ties in insertion order.
  std::vector<SelectedBlockRange> sorted_ranges() const;

  BlockSelectionCardinality cardinality() const;

 private:
  std::vector<SelectedBlockRange> ranges_;
};

}  // namespace vorn::terminal
