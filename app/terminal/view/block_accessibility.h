#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/terminal/model/blocks/block_list.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "app/terminal/view/terminal_announcements.h"
#include "ui/common/accessibility_content.h"

namespace vorn::terminal {

// What the screen reader hears of a selected block: its command and how it ended. None for an
// index past the end. The caller holds the model lock.
std::optional<vuvodo::AccessibilityContent> selected_block_accessibility_content(
    const BlockList& blocks, BlockIndex index);

// One line per selected block that is not hidden, in ascending range order: "Block {index}:
// {command}. Output: {output}" or "Block {index}.\nOutput: {output}".
std::vector<std::string> selected_block_lines(const BlockList& blocks,
                                              const SelectedBlocks& selected,
                                              AnnouncementSource::BlockLines lines);

}  // namespace vorn::terminal
