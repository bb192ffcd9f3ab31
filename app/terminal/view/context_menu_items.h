#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/terminal/elements/highlighted_link.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/model/blocks/selected_blocks.h"
#include "app/terminal/model/session/terminal_model.h"
#include "app/terminal/view/split_pane_state.h"
#include "app/widgets/menu/menu_item.h"

namespace vorn::terminal {

// The rows of the terminal view's context menus. Builders taking the model or the block list
// expect the caller to hold the model lock.
using TerminalMenuItem = menu::MenuItem<TerminalAction>;

// The width the menu is drawn with, and the room kept beside it at the view's right edge.
inline constexpr float kContextMenuWidth = 186;
inline constexpr float kContextMenuEdgeRoom = kContextMenuWidth + 6;

// Where a menu opened at `x` starts in a view `view_width` wide: never closer to the right
// edge than the menu's room, never left of the view.
float context_menu_x(float x, float view_width);

// A shortcut caption in the keystroke renderer's names, from a binding text such as "cmd-c".
std::string shortcut_caption(std::string_view keystroke);

// "Copy Url" with the URL's text, or "Copy Path" with the path joined to the link's directory.
TerminalMenuItem link_menu_item(const TerminalModel& model, const HighlightedLink& link);

// "Copy" and "Insert into Input" for a text selection made over block `index`; none for an
// index past the end.
std::vector<TerminalMenuItem> text_selection_menu_items(const BlockList& blocks, BlockIndex index);

// The copy, share, find and bookmark rows for the selected blocks; none when the current block
// is past the end (then no menu opens).
std::optional<std::vector<TerminalMenuItem>> block_menu_items(const BlockList& blocks,
                                                              const SelectedBlocks& selected);

// "Copy Prompt", "Copy Working Directory" and, with a branch, "Copy Git Branch" of the input's
// prompt (the last block) or of a block; none for a block past the end.
std::vector<TerminalMenuItem> prompt_copy_menu_items(const BlockList& blocks,
                                                     const PromptPosition& position);

// The split items, and for a split pane the maximize and close items.
std::vector<TerminalMenuItem> pane_menu_items(SplitPaneState state);

// The prompt menu's last row, which switches between the shell's prompt and the built-in one.
TerminalMenuItem prompt_toggle_menu_item(bool honor_ps1);

// The shortcut screen's only option.
TerminalMenuItem shortcuts_toggle_menu_item(bool shortcuts_shown);

}  // namespace vorn::terminal
