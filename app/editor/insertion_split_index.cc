/*
 * Finds the fragment that holds a given character of an insertion. An insertion's entry starts as
 * a single split in one map and moves to a tree in the other once its splits are asked for or a
 * replacement doesn't fit the single form. Lookups try the single form first, so each change of
 * form removes the old entry.
 */
#include "app/editor/insertion_split_index.h"

#include <limits>
#include <utility>

#include "base/fatal.h"
#include "base/sum_tree/cursor.h"

namespace vorn::editor {

using base::sum_tree::Bias;
using base::sum_tree::Empty;

bool InsertionSplitIndex::contains(Local id) const {
  return is_own(id) && (only_split_.contains(id.value) || split_trees_.contains(id.value));
}

base::Result<FragmentId> InsertionSplitIndex::fragment_id_at(Local id, std::size_t offset,
                                                             Bias bias) const {
  if (is_own(id)) {
    if (auto only = only_split_.find(id.value); only != only_split_.end()) {
      // As a seek over a tree of this one split decides.
      const std::size_t extent = only->second.extent;
      // With an extent of 5, offset 5 finds the fragment under a left bias but is out of range
      // under a right one; offset 6 is out of range under both.
      if (offset < extent || (offset == extent && bias == Bias::Left)) {
        return only->second.fragment_id;
      }
      return base::make_error("split offset is out of range");
    }
    if (auto tree = split_trees_.find(id.value); tree != split_trees_.end()) {
      auto cursor = tree->second.cursor<CharOffset, Empty>();
      cursor.seek({offset}, bias);
      const InsertionSplit* split = cursor.item();
      if (!split) return base::make_error("split offset is out of range");
      return split->fragment_id;
    }
  }
  return base::make_error("split does not exist for insertion id");
}

void InsertionSplitIndex::insert(Local id, InsertionSplit split) {
  if (!is_own(id)) base::fatal("insertion id belongs to another replica");
  if (split.extent <= std::numeric_limits<std::uint32_t>::max()) {
    // Clears the other form, so that inserting an id again replaces whatever it had.
    split_trees_.erase(id.value);
    only_split_.insert_or_assign(id.value, OnlySplit{static_cast<std::uint32_t>(split.extent),
                                                     std::move(split.fragment_id)});
    return;
  }
  only_split_.erase(id.value);
  split_trees_.insert_or_assign(id.value, InsertionSplits::from_item(std::move(split)));
}

void InsertionSplitIndex::erase(Local id) {
  // Ids of other replicas are ignored here, as are ids not held, whereas inserting a foreign id is
  // fatal.
  if (!is_own(id)) return;
  only_split_.erase(id.value);
  split_trees_.erase(id.value);
}

InsertionSplits& InsertionSplitIndex::splits(Local id) {
  if (is_own(id)) {
    if (auto only = only_split_.find(id.value); only != only_split_.end()) {
      // The fragment id is moved out before the map entry is erased, which would destroy it. The
      // insertion then stays a tree, even if the caller changes nothing, until it is inserted anew
      // or erased.
      InsertionSplits tree = InsertionSplits::from_item(
          InsertionSplit{only->second.extent, std::move(only->second.fragment_id)});
      only_split_.erase(only);
      return split_trees_.insert_or_assign(id.value, std::move(tree)).first->second;
    }
    if (auto tree = split_trees_.find(id.value); tree != split_trees_.end()) return tree->second;
  }
  base::fatal("split does not exist for insertion id");
}

void InsertionSplitIndex::replace(Local id, std::size_t start, std::size_t count,
                                  std::span<InsertionSplit> with) {
  // One split swapped for one keeps the single form and builds no tree. An extent past 32 bits
  // falls through to the tree below.
  if (start == 0 && count == 1 && with.size() == 1 && is_own(id)) {
    if (auto only = only_split_.find(id.value); only != only_split_.end()) {
      if (with.front().extent <= std::numeric_limits<std::uint32_t>::max()) {
        only->second = {static_cast<std::uint32_t>(with.front().extent),
                        std::move(with.front().fragment_id)};
        return;
      }
    }
  }
  // The right bias picks the split that begins at a boundary: with extents 3 and 4, start 3 means
  // the second. The new splits may be moved from, so the caller shouldn't count on their ids
  // afterwards.
  splits(id).replace(CharOffset{start}, Bias::Right, count, with);
}

}  // namespace vorn::editor
