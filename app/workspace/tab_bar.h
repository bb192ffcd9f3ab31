#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/settings/settings.h"
#include "app/settings/theme/terminal_colors.h"
#include "app/workspace/tab_component.h"
#include "app/workspace/workspace_render_mouse_states.h"
#include "app/workspace/workspace_render_update_status.h"
#include "ui/core/handles.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// The bar's height, which the update banner sits below.
inline constexpr float kTabBarHeight = 34;

// One tab as the bar shows it.
struct TabBarTab {
  // The pane group's custom title when set, else its own.
  std::string title{};
  std::optional<theme::AnsiColorIdentifier> color{};
  vuvodo::MouseStateHandle tab_mouse_state{};
  vuvodo::MouseStateHandle close_button_mouse_state{};
};

// What the tab bar is drawn from.
struct TabBarProps {
  std::vector<TabBarTab> tabs{};
  std::size_t active_tab_index = 0;
  bool tab_rename_in_progress = false;
  std::optional<vuvodo::ViewHandle<editor::EditorView>> rename_editor{};
  // The welcome tips were hidden for good.
  bool welcome_tips_hidden = false;
  // Of the six welcome tips, and of the five "Getting Started" items.
  std::size_t tips_used = 0;
  std::size_t getting_started_used = 0;
  bool tips_completed = false;
  bool overflow_menu_open = false;
  WorkspaceMouseStates mouse_states{};
};

// One tab's component, styled from the theme; the active tab edits its title while a rename is
// in progress and the `TabRename` flag is on.
TabComponent tab_component(const TabBarProps& props, std::size_t tab_index,
                           const settings::Settings& settings);

// The 34 px bar: the tabs, the new-tab button, a spacer, the tips pill or the resource-centre
// button, and the overflow icon (marked while `update` is ready), over a 1 px line.
vuvodo::ElementBox render_tab_bar(const TabBarProps& props, UpdateStage update,
                                  const settings::Settings& settings);

}  // namespace vorn::workspace
