#pragma once

#include <optional>
#include <string>

#include "app/settings/settings.h"
#include "app/terminal/model/blocks/block_list.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal {

// "block_index:" + the index: where a block's label is saved for popups placed against it.
std::string block_label_position_id(BlockIndex index);

// "Started at: …" and "\nCompleted at: …" for the times the block has; empty for an index out
// of range.
std::string block_times_tooltip_text(const BlockList& blocks, BlockIndex index);

// The line drawn in place of the shell's own prompt: the prompt text and, for a block that
// ran for a positive time, its duration, whose hover shows when it started and completed.
// The caller holds the model lock.
vuvodo::ElementBox render_label_element(BlockIndex index, const BlockList& blocks,
                                        std::string prompt,
                                        const std::optional<vuvodo::MouseStateHandle>& label_state,
                                        const settings::Settings& settings,
                                        float horizontal_padding);

}  // namespace vorn::terminal
