/*
 * Turns a selection of blocks into text for the clipboard or for the input. Both text builders
 * walk the selected ranges through the same filter for hidden blocks, take a string from each
 * block that passes, drop blank strings and join the rest with line feeds. Nothing is kept between
 * calls, so the block list must stay unchanged for the length of one call.
 */
#include "app/terminal/view/block_copying.h"

#include <algorithm>
#include <cctype>

namespace vorn::terminal {

namespace {

// Takes an unsigned char because std::isspace is undefined for negative values, which bytes of
// non-ASCII text become where char is signed.
bool is_space(unsigned char c) { return std::isspace(c) != 0; }

// Returns a view into the caller's buffer, so it lives no longer than that buffer.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && is_space(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string block_text(const Block& block, CopyKind kind) {
  switch (kind) {
    case CopyKind::Commands:
      return block.command_text();
    case CopyKind::Outputs:
      return grid_text(block.output_grid);
    case CopyKind::Both:
      return block.command_text() + "\n" + grid_text(block.output_grid);
  }
  return "";
}

std::string joined(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += '\n';
    text += lines[k];
  }
  return text;
}

}  // namespace

std::string_view copy_kind_entity(CopyKind kind) {
  switch (kind) {
    case CopyKind::Commands:
      return "Command";
    case CopyKind::Outputs:
      return "Output";
    case CopyKind::Both:
      return "Both";
  }
  return "Both";
}

bool is_blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return is_space(static_cast<unsigned char>(c)); });
}

std::string grid_text(const BlockGrid& grid) {
  return grid.contents_to_string(false, std::nullopt);
}

std::vector<BlockIndex> non_hidden_selected_blocks(const BlockList& blocks,
                                                   const SelectedBlocks& selected) {
  std::vector<BlockIndex> out;
  const auto& all = blocks.blocks();
  for (const SelectedBlockRange& range : selected.sorted_ranges()) {
    // `high` is inclusive. The second condition ends the walk at the list's end when a range
    // reaches past it.
    for (uint64_t i = range.low().value; i <= range.high().value && i < all.size(); ++i) {
      if (all[i]->height() >= kHeightEpsilon) out.emplace_back(i);
    }
  }
  return out;
}

std::string copied_blocks_text(const BlockList& blocks, const SelectedBlocks& selected,
                               CopyKind kind) {
  std::vector<std::string> kept;
  for (BlockIndex index : non_hidden_selected_blocks(blocks, selected)) {
    std::string text = block_text(*blocks.blocks()[index.value], kind);
    // With CopyKind::Both a block without command or output yields just the joining "\n", which is
    // blank too and is dropped.
    if (!is_blank(text)) kept.push_back(std::move(text));
  }
  return joined(kept);
}

std::string reinput_text(const BlockList& blocks, const SelectedBlocks& selected, bool with_sudo) {
  std::vector<std::string> commands;
  for (BlockIndex index : non_hidden_selected_blocks(blocks, selected)) {
    std::string command = blocks.blocks()[index.value]->command_text();
    if (is_blank(command)) continue;
    commands.push_back(with_sudo ? "sudo " + command : std::move(command));
  }
  // `trimmed` looks into the temporary string that `joined` returns; the copy into a std::string
  // has to happen in this same statement. Only the ends of the whole text are trimmed, not each
  // command.
  return std::string(trimmed(joined(commands)));
}

}  // namespace vorn::terminal
