#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "app/menu/menu_item.h"
#include "app/workspace/workspace_action.h"
#include "ui/core/app_context.h"

namespace vorn::workspace {

class Workspace;

// Where the two tab menus get their rows when they open; the tab bar's module supplies them.
struct WorkspaceMenuEntries {
  using Items = std::vector<menu::MenuItem<WorkspaceAction>>;
  std::function<Items(const Workspace&, size_t tab_index, const vuvodo::AppContext&)> right_click =
      [](const Workspace&, size_t, const vuvodo::AppContext&) { return Items{}; };
  std::function<Items(const Workspace&, const vuvodo::AppContext&)> overflow =
      [](const Workspace&, const vuvodo::AppContext&) { return Items{}; };
};

}  // namespace vorn::workspace
