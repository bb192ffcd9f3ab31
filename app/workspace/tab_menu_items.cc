/*
 * Builds the rows of a tab's right-click menu from its position, title and colour. Rows are
 * appended in display order, each one only when it applies, and carry the tab's index in their
 * action. The rename and colour rows also depend on feature flags, which are read on every call,
 * so a menu reflects the flags at the moment it is built.
 */
#include "app/workspace/tab_menu_items.h"

#include <array>
#include <utility>

#include "app/config/flag_states.h"
#include "app/workspace/tab_bar_colors.h"

namespace vorn::workspace {
namespace {

using Item = menu::MenuItem<WorkspaceAction>;
using Fields = menu::MenuItemFields<WorkspaceAction>;
using theme::AnsiColorIdentifier;

// Black and White are not offered: they vanish into most backgrounds.
constexpr std::array<AnsiColorIdentifier, 6> kSwatchColors = {
    AnsiColorIdentifier::Red,  AnsiColorIdentifier::Green,   AnsiColorIdentifier::Yellow,
    AnsiColorIdentifier::Blue, AnsiColorIdentifier::Magenta, AnsiColorIdentifier::Cyan};

Item entry(const char* label, WorkspaceAction action) {
  return Item::item(Fields::create(label).with_on_select_action(std::move(action)));
}

// One row of six cells in the order of `kSwatchColors`. A tab without a colour, or with Black or
// White, matches no cell, so none is marked.
Item color_swatches(const TabMenuTab& tab, const theme::VornTheme& theme) {
  std::vector<Fields> swatches;
  swatches.reserve(kSwatchColors.size());
  for (const AnsiColorIdentifier color : kSwatchColors) {
    // The marked swatch removes the colour, as choosing the current colour again does.
    const char* icon = tab.color == color ? "svg/no_color_ellipse.svg" : "svg/ellipse.svg";
    // The marked swatch keeps its own colour and sends the same toggle action as the others; only
    // the icon differs.
    Fields swatch = Fields::create_with_icon(icon, theme::Fill::solid(tab_color(theme, color)))
                        .with_on_select_action(wa::ToggleTabColor{color, tab.tab_index});
    swatch.accent_highlight = false;
    swatches.push_back(std::move(swatch));
  }
  return Item::items_row(std::move(swatches));
}

}  // namespace

std::vector<Item> tab_menu_items(const TabMenuTab& tab, const theme::VornTheme& theme) {
  const std::size_t index = tab.tab_index;
  // Adding to the index avoids subtracting from an unsigned count, which would wrap at zero. Index
  // 2 of 3 gives 3 >= 3 and is last; index 1 gives 2 >= 3 and is not.
  const bool is_last = index + 1 >= tab.tab_count;
  std::vector<Item> items;
  if (features::is_enabled(features::FeatureFlag::TabRename)) {
    items.push_back(entry("Rename tab", wa::RenameTab{index}));
    if (tab.has_custom_title) items.push_back(entry("Reset tab name", wa::ResetTabName{index}));
  }
  if (!is_last) items.push_back(entry("Move tab right", wa::MoveTabRight{index}));
  if (index > 0) items.push_back(entry("Move tab left", wa::MoveTabLeft{index}));
  // A lone tab without the rename flag has no rows yet, and the menu must not open with a
  // separator.
  if (!items.empty()) items.push_back(Item::separator());
  items.push_back(entry("Close tab", wa::CloseTab{index}));
  if (tab.tab_count > 1) items.push_back(entry("Close other tabs", wa::CloseOtherTabs{index}));
  if (!is_last) items.push_back(entry("Close tabs to the right", wa::CloseTabsRight{index}));
  if (features::is_enabled(features::FeatureFlag::TabColors)) {
    // No emptiness check is needed here, since the close row above is added unconditionally.
    items.push_back(Item::separator());
    items.push_back(color_swatches(tab, theme));
  }
  return items;
}

}  // namespace vorn::workspace
