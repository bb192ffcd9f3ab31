#pragma once

#include <optional>
#include <vector>

#include "app/settings/settings.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/model/blocks/block_index.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal {

// The button beside a block that toggles its bookmark: filled in the accent colour on a
// bookmarked block, an outline on the hovered one; its tooltip says what a bookmark is for.
vuvodo::ElementBox render_bookmark_element(BlockIndex index,
                                           const vuvodo::MouseStateHandle& hover_state,
                                           bool bookmarked, const settings::Settings& settings);

// The buttons of the blocks laid out, one entry per index in the same order: every bookmarked
// block has one, the hovered block has one, other blocks none (null). Only blocks with a hover
// state of their own get a button.
std::vector<vuvodo::ElementBox> render_bookmark_elements(const std::vector<BlockIndex>& indices,
                                                         std::optional<BlockIndex> hovered,
                                                         const BlockListMouseStates& mouse_states,
                                                         const std::vector<BlockIndex>& bookmarked,
                                                         const settings::Settings& settings);

}  // namespace vorn::terminal
