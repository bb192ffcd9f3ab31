#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_map>

#include "app/editor/fragment.h"
#include "app/editor/fragment_id.h"
#include "app/editor/time.h"
#include "base/error.h"
#include "base/sum_tree/bias.h"
#include "base/sum_tree/sum_tree.h"

namespace vorn::editor {

using InsertionSplits = base::sum_tree::SumTree<InsertionSplit>;

// Which fragment holds each stretch of an insertion, by insertion id: this buffer's own
// insertions, whose ids are its local timestamps. Typed text mostly stays one fragment: such an
// insertion keeps its one split in a map of its own, not a tree, until it is cut. Insertions
// dropped by packing leave nothing behind, so the index grows with the kept ones only.
class InsertionSplitIndex {
 public:
  explicit InsertionSplitIndex(ReplicaId replica_id) : replica_id_(replica_id) {}

  bool contains(Local id) const;

  // The fragment holding the insertion's character `offset`, the one before it when the offset
  // ends a split and the bias is left.
  base::Result<FragmentId> fragment_id_at(Local id, std::size_t offset,
                                          base::sum_tree::Bias bias) const;

  // Gives an insertion the one split of its only fragment.
  void insert(Local id, InsertionSplit split);
  void erase(Local id);

  // The splits of an insertion the index holds, as a tree it may change.
  InsertionSplits& splits(Local id);

  // Puts `with` in place of `count` splits of the insertion, from the one that holds its
  // character `start`.
  void replace(Local id, std::size_t start, std::size_t count, std::span<InsertionSplit> with);

 private:
  // The one split of an insertion with one fragment. Its extent is held in 32 bits, so that a
  // node of the map takes a 48-byte heap block rather than 64; a longer one is held as a tree.
  struct OnlySplit {
    std::uint32_t extent = 0;
    FragmentId fragment_id;
  };

  // Only this replica's ids are held, so the maps are keyed by their values.
  bool is_own(Local id) const { return id.replica_id == replica_id_ && id.value != 0; }

  ReplicaId replica_id_;
  // An insertion is in one of the two maps.
  std::unordered_map<std::uint64_t, OnlySplit> only_split_;
  std::unordered_map<std::uint64_t, InsertionSplits> split_trees_;
};

}  // namespace vorn::editor
