/*
 * Takes a record of the block at a list position and later finds where that same block sits now,
 * building both records through one helper so that they compare field by field.
 */
#include "app/workspace/share_modal/chosen_block.h"

namespace vorn::share_modal {
namespace {

ChosenBlock chosen_block_of(const terminal::Block& block) {
  return {&block, block.command_grid.started_at, block.output_grid.started_at, block.start_ts,
          block.command_text()};
}

}  // namespace

std::optional<ChosenBlock> choose_block(const terminal::BlockList& blocks,
                                        terminal::BlockIndex index) {
  if (index.value >= blocks.blocks().size()) return std::nullopt;
  return chosen_block_of(*blocks.blocks()[index.value]);
}

std::optional<terminal::BlockIndex> find_chosen_block(const terminal::BlockList& blocks,
                                                      const ChosenBlock& chosen) {
  const auto& all = blocks.blocks();
  for (size_t i = 0; i < all.size(); ++i) {
    // The address is checked first, so the record, with its command text, is built only for a
    // match. chosen.block itself is never dereferenced here and may point at a block that is gone.
    if (all[i].get() == chosen.block && chosen_block_of(*all[i]) == chosen) {
      return terminal::BlockIndex{i};
    }
  }
  return std::nullopt;
}

}  // namespace vorn::share_modal
