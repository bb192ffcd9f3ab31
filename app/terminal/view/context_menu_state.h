#pragma once

#include <memory>
#include <optional>

#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/team_workflows/add_team_workflow_view.h"
#include "app/widgets/menu/menu.h"
#include "ui/common/geometry.h"
#include "ui/core/handles.h"

namespace vorn::terminal {

using TerminalMenu = menu::Menu<TerminalAction>;

// Where the context menu shows: at the mouse (position in the view), next to the prompt
// (position from the prompt's corner), or not at all.
enum class ContextMenuPlacement : uint8_t { AtMouse = 0, RelativeToPrompt = 1, Closed = 2 };

// The terminal view's context menus and the dialogs they lead to.
struct ContextMenuState {
  std::optional<vuvodo::ViewHandle<TerminalMenu>> menu;
  ContextMenuPlacement placement = ContextMenuPlacement::Closed;
  vuvodo::Vector2F position;
  std::optional<vuvodo::ViewHandle<TerminalMenu>> shortcuts_menu;
  bool shortcuts_menu_open = false;
  // The block the add-team-workflow dialog is open for; it is drawn only while there is one.
  std::optional<BlockIndex> add_team_workflow_block;
  std::optional<vuvodo::ViewHandle<team_workflows::add_team_workflow::AddTeamWorkflowView>>
      add_team_workflow;

  bool is_open() const { return placement != ContextMenuPlacement::Closed; }
};

}  // namespace vorn::terminal
