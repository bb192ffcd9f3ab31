#pragma once

#include "app/services/server/shared_block.h"
#include "app/terminal/model/blocks/block.h"

namespace vorn::share_modal {

// The record a block is shared as: its command and output, plain and with SGR styling, and its
// working directory. Both terminal times are the moment of the conversion, in UTC. The caller
// holds the session's model lock.
server::block::Block shared_block_from(const terminal::Block& block);

}  // namespace vorn::share_modal
