#pragma once

#include <optional>
#include <string>

#include "app/terminal/model/blocks/block.h"
#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/block_list.h"

namespace vorn::share_modal {

// A block of a session's list, held across the time between choosing it and acting on it. The
// list may change meanwhile (blocks cleared, new ones added), so the block is found again by
// what it is, never by its old position: its address while it lives, and its start times and
// command, which a block made later in the same place does not share.
struct ChosenBlock {
  const terminal::Block* block = nullptr;
  std::optional<terminal::Block::Instant> command_started;
  std::optional<terminal::Block::Instant> output_started;
  std::optional<terminal::LocalDateTime> start_ts;
  std::string command;

  friend bool operator==(const ChosenBlock&, const ChosenBlock&) = default;
};

// The block at `index`; none when the list has no block there.
std::optional<ChosenBlock> choose_block(const terminal::BlockList& blocks,
                                        terminal::BlockIndex index);

// Where the chosen block is now; none once it has left the list.
std::optional<terminal::BlockIndex> find_chosen_block(const terminal::BlockList& blocks,
                                                      const ChosenBlock& chosen);

}  // namespace vorn::share_modal
