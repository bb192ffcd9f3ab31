#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/selected_blocks.h"

namespace vorn::terminal {

// What a copy of selected blocks takes of each block.
enum class CopyKind { Commands = 0, Outputs = 1, Both = 2 };

// How usage events name a copy kind: "Command", "Output" or "Both".
std::string_view copy_kind_entity(CopyKind kind);

// True when the text has nothing but white space.
bool is_blank(std::string_view text);

// The text of one of the block's grids, as copying and announcements read it.
std::string grid_text(const BlockGrid& grid);

// Every selected block that exists and is not hidden, range by range from the topmost range;
// a block in two ranges comes twice. The caller holds the model lock.
std::vector<BlockIndex> non_hidden_selected_blocks(const BlockList& blocks,
                                                   const SelectedBlocks& selected);

// The selected blocks' text for the clipboard, one block per line feed; blocks whose text is
// blank are left out, so copying only such blocks gives "".
std::string copied_blocks_text(const BlockList& blocks, const SelectedBlocks& selected,
                               CopyKind kind);

// The selected blocks' commands one per line, each prefixed with "sudo " when asked, blank
// commands left out; trimmed at both ends.
std::string reinput_text(const BlockList& blocks, const SelectedBlocks& selected, bool with_sudo);

}  // namespace vorn::terminal
