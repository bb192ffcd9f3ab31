#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "app/terminal/model/blocks/block.h"
#include "app/terminal/model/blocks/block_index.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal {

// The tops of the indicators along the right edge, one per bookmark in ascending order, from
// the lines above each bookmarked block: proportional to the block's place in the list, at
// least 8 apart, none above 8 and none pushed off the bottom of `visible_height` pixels.
std::vector<float> bookmark_indicator_tops(float visible_height, float total_lines,
                                           const std::vector<float>& lines_above);

// A 15 x 4 mark in the accent colour, dimmed while not hovered; clicking it jumps to the
// bookmark.
vuvodo::ElementBox create_bookmark_indicator(BlockIndex index,
                                             const vuvodo::MouseStateHandle& hover_state,
                                             const settings::Settings& settings);

// The texts of a bookmark's preview: the command's first line ("..." after it when it has
// more), and for outputs of four lines or more a note of the lines left out and the last two.
struct BookmarkPreviewText {
  std::optional<std::string> directory;
  std::string command;
  std::optional<std::string> omitted_note;
  std::string output;
  friend bool operator==(const BookmarkPreviewText&, const BookmarkPreviewText&) = default;
};
BookmarkPreviewText bookmark_preview_text(const Block& block);

// What hovering an indicator shows of its block: the directory, the command's first line and
// the end of the output. The caller holds the model lock.
vuvodo::ElementBox render_bookmark_preview(const Block& block, const settings::Settings& settings);

}  // namespace vorn::terminal
