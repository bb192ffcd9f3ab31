/*
 * Builds the names and the one key-value pair that the terminal's binding contexts are matched
 * against, from the block selection, the block list and who gets the keys.
 */
#include "app/terminal/view/terminal_keymap_context.h"

#include <limits>
#include <string>

namespace vorn::terminal {

vuvodo::Context default_terminal_keymap_context() {
  vuvodo::Context context;
  context.set.insert("Terminal");
  return context;
}

vuvodo::Context terminal_keymap_context(const SelectedBlocks& selected_blocks,
                                        const BlockList& blocks, bool keys_to_program) {
  vuvodo::Context context = default_terminal_keymap_context();
  context.map.emplace("TerminalView_BlockSelectionCardinality",
                      std::string(to_string(selected_blocks.cardinality())));
  const float height = blocks.block_heights().summary().height;
  // Exactly one of the two names is set; a height under about 1.2e-7 counts as empty.
  context.set.insert(height < std::numeric_limits<float>::epsilon()
                         ? "TerminalView_EmptyBlockList"
                         : "TerminalView_NonEmptyBlockList");
  if (keys_to_program) context.set.insert(std::string(kKeysToProgramContext));
  return context;
}

}  // namespace vorn::terminal
