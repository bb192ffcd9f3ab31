#pragma once

#include <string_view>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "ui/common/context.h"

namespace vorn::terminal {

// Holds only the terminal view's ui name, "Terminal".
vuvodo::Context default_terminal_keymap_context();

// Set while the keys go to a running program rather than to the block list: the block list's
// own keys (arrows, bookmarks, scrolling to either end) then reach the program instead.
inline constexpr std::string_view kKeysToProgramContext = "TerminalView_KeysToProgram";

// The terminal view's context while it is on the responder chain: the default one with the
// cardinality of the block selection, whether the list has any height and whether the keys go
// to a running program. The caller holds the model lock for `blocks`.
vuvodo::Context terminal_keymap_context(const SelectedBlocks& selected_blocks,
                                        const BlockList& blocks, bool keys_to_program);

}  // namespace vorn::terminal
