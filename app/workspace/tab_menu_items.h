#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "app/settings/theme/terminal_colors.h"
#include "app/settings/theme/vorn_theme.h"
#include "app/widgets/menu/menu_item.h"
#include "app/workspace/workspace_action.h"

namespace vorn::workspace {

// What a tab's right-click menu depends on.
struct TabMenuTab {
  std::size_t tab_index = 0;
  std::size_t tab_count = 1;
  bool has_custom_title = false;
  std::optional<theme::AnsiColorIdentifier> color{};
};

// The rows of a tab's right-click menu: rename (with the `TabRename` flag), move, close, and
// with the `TabColors` flag the six colour swatches, the tab's own colour marked.
std::vector<menu::MenuItem<WorkspaceAction>> tab_menu_items(const TabMenuTab& tab,
                                                            const theme::VornTheme& theme);

}  // namespace vorn::workspace
