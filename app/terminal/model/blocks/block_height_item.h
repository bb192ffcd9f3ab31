#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

#include "base/sum_tree/sum_tree.h"

namespace vorn::terminal {

// What each node of the block list's height tree caches.
struct BlockHeightSummary {
  size_t total_count = 0;
  uint64_t block_count = 0;
  float height = 0;

  BlockHeightSummary& operator+=(const BlockHeightSummary& other) {
    total_count += other.total_count;
    block_count += other.block_count;
    height += other.height;
    return *this;
  }
};

// One vertical item of the block list: a block, the gap left by clearing the visible screen,
// the separator after restored blocks, or an inline banner above the active block.
struct BlockHeightItem {
  enum class Kind { Block, Gap, RestoredSeparator, InlineBanner };

  static constexpr float kRestoredSeparatorHeight = 1.5f;
  static constexpr float kInlineBannerHeight = 2.5f;

  Kind kind = Kind::Block;
  float height = 0;
  uint64_t banner_id = 0;

  static BlockHeightItem block(float height) { return {Kind::Block, height, 0}; }
  static BlockHeightItem gap(float height) { return {Kind::Gap, height, 0}; }
  static BlockHeightItem restored_separator() {
    return {Kind::RestoredSeparator, kRestoredSeparatorHeight, 0};
  }
  static BlockHeightItem inline_banner(uint64_t id) {
    return {Kind::InlineBanner, kInlineBannerHeight, id};
  }

  BlockHeightSummary summary() const { return {1, kind == Kind::Block ? 1u : 0u, height}; }
  friend bool operator==(const BlockHeightItem&, const BlockHeightItem&) = default;
};

// Positions in the height tree counted in items.
struct TotalIndex {
  size_t value = 0;
  void add_summary(const BlockHeightSummary& summary) { value += summary.total_count; }
  friend auto operator<=>(const TotalIndex&, const TotalIndex&) = default;
};

// Positions in the height tree counted in lines.
struct BlockHeight {
  float value = 0;
  void add_summary(const BlockHeightSummary& summary) { value += summary.height; }
  friend auto operator<=>(const BlockHeight&, const BlockHeight&) = default;
};

using BlockHeightTree = base::sum_tree::SumTree<BlockHeightItem>;

}  // namespace vorn::terminal
