#pragma once

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "ui/common/context.h"

namespace vorn::terminal {

// Holds only the terminal view's ui name, "Terminal".
vuvodo::Context default_terminal_keymap_context();

// The terminal view's context while it is on the responder chain: the default one with the
// cardinality of the block selection and whether the list has any height. The caller holds
// the model lock for `blocks`.
vuvodo::Context terminal_keymap_context(const SelectedBlocks& selected_blocks,
                                        const BlockList& blocks);

}  // namespace vorn::terminal
