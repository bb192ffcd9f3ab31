/*
 * Edits a block selection held as a list of inclusive ranges. A click on a block inside a range
 * shrinks, splits or removes that range; a click outside extends or merges the ranges that hold
 * its neighbours. Sorting and cardinality are worked out from the same list on request, so no
 * second copy has to be kept in step.
 */
#include "app/terminal/model/blocks/selected_blocks.h"

namespace vorn::terminal {

std::string_view to_string(BlockSelectionCardinality cardinality) {
  switch (cardinality) {
    case BlockSelectionCardinality::None:
      return "None";
    case BlockSelectionCardinality::One:
      return "One";
    case BlockSelectionCardinality::Many:
      return "Many";
  }
  return "None";
}

void SelectedBlocks::toggle(BlockIndex index, std::optional<BlockIndex> next_index,
                            std::optional<BlockIndex> prior_index) {
  // A missing neighbour becomes the clicked block itself, which no range holds when it is
  // unselected, so that side has nothing to join.
  const BlockIndex next = next_index.value_or(index);
  const BlockIndex prior = prior_index.value_or(index);
  std::optional<size_t> at_index, at_next, at_prior;
  for (size_t k = 0; k < ranges_.size(); ++k) {
    if (ranges_[k].contains(index)) at_index = k;
    if (ranges_[k].contains(next)) at_next = k;
    if (ranges_[k].contains(prior)) at_prior = k;
  }

  if (at_index) {
    SelectedBlockRange& range = ranges_[*at_index];
    const BlockIndex s = range.start;
    const BlockIndex e = range.end;
    const bool upwards = s > e;
    if (s == index && e == index) {
      ranges_.erase(ranges_.begin() + static_cast<ptrdiff_t>(*at_index));
    } else if (s == index) {
      range.start = upwards ? prior : next;
    } else {
      // The range keeps its start and now stops just before the clicked block. With {1, 3} and a
      // click on 2 it becomes {1, 1}, and the saved old end gives the other piece, {3, 3}, placed
      // in front of it.
      range.end = upwards ? next : prior;
      if (e != index) {
        ranges_.insert(ranges_.begin() + static_cast<ptrdiff_t>(*at_index),
                       SelectedBlockRange{upwards ? prior : next, e});
      }
    }
    return;
  }

  auto take = [this](size_t k) {
    SelectedBlockRange range = ranges_[k];
    ranges_.erase(ranges_.begin() + static_cast<ptrdiff_t>(k));
    return range;
  };
  if ((!at_next && !at_prior) || (at_next && at_prior && *at_next == *at_prior)) {
    ranges_.push_back({index, index});
  } else if (at_next && at_prior) {
    const SelectedBlockRange prior_range = ranges_[*at_prior];
    const SelectedBlockRange next_range = ranges_[*at_next];
    // Erase the later position first so the earlier one stays valid.
    ranges_.erase(ranges_.begin() + static_cast<ptrdiff_t>(std::max(*at_next, *at_prior)));
    ranges_.erase(ranges_.begin() + static_cast<ptrdiff_t>(std::min(*at_next, *at_prior)));
    ranges_.push_back({prior_range.low(), next_range.high()});
  } else {
    const BlockIndex neighbour = at_next ? next : prior;
    const SelectedBlockRange range = take(at_next ? *at_next : *at_prior);
    // The end next to the click moves and the other stays: {7, 5} with 4 becomes {7, 4}, while {5,
    // 7} with 4 becomes {4, 7}.
    ranges_.push_back(range.end == neighbour ? SelectedBlockRange{range.start, index}
                                             : SelectedBlockRange{index, range.end});
  }
}

std::vector<SelectedBlockRange> SelectedBlocks::sorted_ranges() const {
  std::vector<SelectedBlockRange> sorted = ranges_;
  std::stable_sort(
      sorted.begin(), sorted.end(),
      [](const SelectedBlockRange& a, const SelectedBlockRange& b) { return a.low() < b.low(); });
  return sorted;
}

BlockSelectionCardinality SelectedBlocks::cardinality() const {
  if (ranges_.empty()) return BlockSelectionCardinality::None;
  // A single range counts as one block only when both ends meet; {2, 3} is already Many.
  if (ranges_.size() == 1 && ranges_[0].start == ranges_[0].end) {
    return BlockSelectionCardinality::One;
  }
  return BlockSelectionCardinality::Many;
}

}  // namespace vorn::terminal
