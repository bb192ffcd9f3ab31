/*
 * Builds the accessibility text for selected blocks: one function describes a single block with
 * its status and key hints, the other gives one string per visible selected block.
 */
#include "app/terminal/view/block_accessibility.h"

#include <fmt/format.h>

#include "app/terminal/view/block_copying.h"
#include "ui/common/linux_key_bindings.h"

namespace vorn::terminal {

namespace {

std::string status_text(const Block& block) {
  switch (block.state()) {
    case BlockState::BeforeExecution:
    case BlockState::Executing:
      return "in progress";
    case BlockState::DoneWithNoExecution:
      // Nothing was run, so this counts as success without a look at the exit code.
      return "succeeded";
    case BlockState::DoneWithExecution:
      break;
  }
  // Shells report death by signal as 128 plus its number: 130 is SIGINT (2) and 141 is SIGPIPE
  // (13). An exit code of 1 gives "failed, status code 1".
  const uint64_t code = block.exit_code();
  // Interrupted (130) and broken-pipe (141) exits are how users usually stop a command.
  if (code == 0 || code == 130 || code == 141) return "succeeded";
  return fmt::format("failed, status code {}", code);
}

}  // namespace

std::optional<vuvodo::AccessibilityContent> selected_block_accessibility_content(
    const BlockList& blocks, BlockIndex index) {
  // An index past the end of the list yields no content rather than an out-of-range access.
  if (index.value >= blocks.blocks().size()) return std::nullopt;
  const Block& block = *blocks.blocks()[index.value];
  return vuvodo::AccessibilityContent{
      fmt::format("Block {}: {}, {}.\n", index.value, block.command_text(),
                  status_text(block)),
      fmt::format("Press {} to read and copy both command and output, and {} to read and copy "
                  "output only. Press {} to bookmark the block: you could navigate between "
                  "bookmarked blocks quickly using {} and {}.",
                  vuvodo::displayed_binding("cmd-c"), vuvodo::displayed_binding("cmd-alt-shift-c"),
                  vuvodo::displayed_binding("cmd-b"), vuvodo::displayed_binding("alt-up"),
                  vuvodo::displayed_binding("alt-down")),
      "Text", std::nullopt};
}

std::vector<std::string> selected_block_lines(const BlockList& blocks,
                                              const SelectedBlocks& selected,
                                              AnnouncementSource::BlockLines lines) {
  std::vector<std::string> out;
  // The indices are used without a range check, so they must come from this same block list. If
  // none is visible, the result is empty.
  for (BlockIndex index : non_hidden_selected_blocks(blocks, selected)) {
    const Block& block = *blocks.blocks()[index.value];
    const std::string output = grid_text(block.output_grid);
    // Block 2 running ls gives "Block 2: ls. Output: ..." here; the other form leaves out the
    // command and puts the output on its own line.
    if (lines == AnnouncementSource::BlockLines::CommandAndOutput) {
      out.push_back(fmt::format("Block {}: {}. Output: {}", index.value,
                                block.command_text(), output));
    } else {
      out.push_back(fmt::format("Block {}.\nOutput: {}", index.value, output));
    }
  }
  return out;
}

}  // namespace vorn::terminal
