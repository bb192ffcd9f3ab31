/*
 * Builds the rows of the terminal view's context menus, deciding label, action, shortcut caption
 * and whether a row is disabled. The builders go through one helper that fills the menu fields.
 * Copy, share, find and bookmark actions are wrapped in a ContextMenu action, while pane and
 * shortcut rows carry terminal actions directly. Nothing is carried out here: a row just holds the
 * action for when it is chosen. Block indexes are checked against the block list before use, and
 * one past the end yields no rows.
 */
#include "app/terminal/view/context_menu_items.h"

#include <cmath>
#include <filesystem>

#include "app/terminal/view/block_copying.h"
#include "base/utf8.h"
#include "ui/common/keystroke.h"

namespace vorn::terminal {

namespace {

namespace ta = terminal_action;
namespace cm = context_menu_action;

TerminalMenuItem row(std::string label, std::optional<TerminalAction> action,
                     std::optional<std::string_view> keystroke = std::nullopt,
                     bool disabled = false) {
  auto fields = menu::MenuItemFields<TerminalAction>::create(std::move(label));
  fields.on_select_action = std::move(action);
  if (keystroke) fields.key_shortcut = shortcut_caption(*keystroke);
  fields.disabled = disabled;
  return TerminalMenuItem::item(std::move(fields));
}

TerminalAction menu_action(ContextMenuAction action) { return ta::ContextMenu{std::move(action)}; }

}  // namespace

// In a view 1000 wide the limit is 808, so 900 becomes 808 and -5 becomes 0. In a view narrower
// than 192 the limit is 0 and the menu starts at the left edge.
float context_menu_x(float x, float view_width) {
  const float limit = std::max(0.0f, view_width - kContextMenuEdgeRoom);
  // NaN compares false with any number, so without its own test it would reach std::max below and
  // end at 0 instead of the limit.
  if (std::isnan(x) || x > limit) return limit;
  return std::max(0.0f, x);
}

std::string shortcut_caption(std::string_view keystroke) {
  auto parsed = vuvodo::Keystroke::parse(keystroke);
  // Text the parser rejects is shown as it stands.
  return parsed ? parsed->displayed() : std::string(keystroke);
}

TerminalMenuItem link_menu_item(const TerminalModel& model, const HighlightedLink& link) {
  if (const auto* url = std::get_if<HighlightedLink::Url>(&link.value)) {
    return row("Copy Url", menu_action(cm::CopyUrl{model.url_to_string(url->range)}));
  }
  const FileLink& file = std::get<HighlightedLink::File>(link.value).link;
  std::filesystem::path path(file.path);
  // Joining leaves an absolute file path as it is: "/srv" with "a.c" gives "/srv/a.c", but with
  // "/etc/hosts" just "/etc/hosts".
  if (file.working_directory) path = std::filesystem::path(*file.working_directory) / path;
  return row("Copy Path", menu_action(cm::CopyUrl{base::utf8_lossy(path.string())}));
}

std::vector<TerminalMenuItem> text_selection_menu_items(const BlockList& blocks, BlockIndex index) {
  if (index.value >= blocks.blocks().size()) return {};
  const bool output_running = !blocks.blocks()[index.value]->output_grid.finished;
  std::vector<TerminalMenuItem> items;
  items.push_back(row("Copy", menu_action(cm::CopySelectedText{}), "cmd-c"));
  // Stays in the menu but disabled until the block's output has finished.
  items.push_back(row("Insert into Input", menu_action(cm::InsertSelectedText{}), std::nullopt,
                      output_running));
  return items;
}

std::optional<std::vector<TerminalMenuItem>> block_menu_items(const BlockList& blocks,
                                                              const SelectedBlocks& selected) {
  if (selected.ranges().empty()) return std::nullopt;
  // The end of the last range stands for the selection: it is the block that is checked, shared
  // and asked for its prompt.
  const BlockIndex tail = selected.ranges().back().end;
  // Also rules out an empty list, which back() below relies on.
  if (tail.value >= blocks.blocks().size()) return std::nullopt;
  const Block& block = *blocks.blocks()[tail.value];
  const bool single = selected.cardinality() == BlockSelectionCardinality::One;
  // The blank checks count for a single block; with several selected the copy rows stay enabled
  // whatever the blocks hold.
  const bool command_blank = is_blank(block.command_text());
  const bool output_blank = is_blank(grid_text(block.output_grid));

  std::vector<TerminalMenuItem> items;
  items.push_back(row(single ? "Copy Command" : "Copy Commands",
                      menu_action(cm::CopyBlockCommands{}), "cmd-shift-c",
                      single && command_blank));
  if (single) {
    items.push_back(row("Copy Output", menu_action(cm::CopyBlockOutputs{}), "cmd-alt-shift-c",
                        block.output_grid.len() == 0));
  }
  items.push_back(row(single ? "Copy Both" : "Copy Blocks", menu_action(cm::CopyBlocks{}), "cmd-c",
                      single && command_blank && output_blank));
  // Only one block is shared, and never one whose command still runs.
  const auto& last = *blocks.blocks().back();
  // With 5 blocks, tail 4 is the one that reaches the end. Adding 1 to the tail avoids subtracting
  // from an unsigned size.
  const bool reaches_running_last =
      last.is_active_and_long_running() && tail.value + 1 >= blocks.blocks().size();
  items.push_back(row("Create Permalink...", menu_action(cm::OpenShareModal{tail}), "cmd-shift-s",
                      !single || reaches_running_last));
  if (single) {
    items.push_back(TerminalMenuItem::separator());
    for (TerminalMenuItem& item : prompt_copy_menu_items(blocks, prompt_position::Block{tail})) {
      items.push_back(std::move(item));
    }
  }
  items.push_back(TerminalMenuItem::separator());
  items.push_back(row(single ? "Find Within Block" : "Find Within Blocks",
                      menu_action(cm::FindWithinBlock{}), "cmd-f"));
  items.push_back(row("Toggle Bookmark", menu_action(cm::BookmarkBlock{}), "cmd-b"));
  return items;
}

std::vector<TerminalMenuItem> prompt_copy_menu_items(const BlockList& blocks,
                                                     const PromptPosition& position) {
  const auto& all = blocks.blocks();
  const auto* in_block = std::get_if<prompt_position::Block>(&position);
  if (all.empty() || (in_block && in_block->block_index.value >= all.size())) return {};
  const Block& block = in_block ? *all[in_block->block_index.value] : *all.back();
  // The action carries the position and the part, not the text, so the text has to be looked up
  // when the row is chosen.
  auto copy = [&](PromptPart part) { return menu_action(cm::CopyPrompt{position, part}); };
  std::vector<TerminalMenuItem> items;
  items.push_back(row("Copy Prompt", copy(PromptPart::EntirePrompt)));
  items.push_back(row("Copy Working Directory", copy(PromptPart::Pwd)));
  if (block.git_branch) items.push_back(row("Copy Git Branch", copy(PromptPart::GitBranch)));
  return items;
}

std::vector<TerminalMenuItem> pane_menu_items(SplitPaneState state) {
  std::vector<TerminalMenuItem> items;
  items.push_back(row("Split pane right", ta::SplitRight{}, "cmd-d"));
  items.push_back(row("Split pane left", ta::SplitLeft{}));
  items.push_back(row("Split pane down", ta::SplitDown{}, "cmd-shift-d"));
  items.push_back(row("Split pane up", ta::SplitUp{}));
  // Maximizing and closing are offered just where the pane has neighbours.
  if (state != SplitPaneState::NotSplit) {
    items.push_back(row("Toggle maximize pane", ta::ToggleMaximizeActivePane{}, "cmd-shift-enter"));
    items.push_back(row("Close pane", ta::Close{}, "cmd-w"));
  }
  return items;
}

TerminalMenuItem prompt_toggle_menu_item(bool honor_ps1) {
  // The label names what choosing the row leads to, not the current state: with the shell's prompt
  // in use it offers the default one.
  return row(honor_ps1 ? "Use default prompt" : "Use my own prompt", menu_action(cm::TogglePS1{}));
}

TerminalMenuItem shortcuts_toggle_menu_item(bool shortcuts_shown) {
  return row(shortcuts_shown ? "Hide shortcuts" : "Show shortcuts", ta::ToggleShortcuts{});
}

}  // namespace vorn::terminal
