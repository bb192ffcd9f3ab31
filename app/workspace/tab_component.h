#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/editor/view/editor_view.h"
#include "app/settings/theme/fill.h"
#include "app/settings/ui_builder/ui_builder.h"
#include "ui/core/handles.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vorn::workspace {

// Bounds of a tab's width in the bar.
inline constexpr float kTabMinWidth = 60;
inline constexpr float kTabMaxWidth = 200;
// The close button, and the empty square that keeps its room while it is hidden.
inline constexpr float kCloseTabButtonSize = 24;

// The saved position of a tab's close area.
std::string close_tab_button_position(std::size_t tab_index);

// One tab of the bar, built afresh for every frame from the tab's data; its clicks dispatch
// `WorkspaceAction`s.
struct TabComponent {
  vuvodo::MouseStateHandle tab_mouse_state{};
  vuvodo::MouseStateHandle close_button_mouse_state{};
  // Drawn in place of the title while `is_renaming`.
  std::optional<vuvodo::ViewHandle<editor::EditorView>> rename_editor{};
  std::string title{};
  std::size_t tab_index = 0;
  // Font family, size and colour.
  vuvodo::ui_components::UiComponentStyles default_styles{};
  // Font colour and weight, and the active border of a tab without a colour.
  vuvodo::ui_components::UiComponentStyles active_styles{};
  // The background of a hovered tab without a colour.
  vuvodo::ui_components::UiComponentStyles hovered_styles{};
  // Behind a coloured tab: the theme's background at the top to the tab colour at the bottom.
  std::optional<theme::Fill> color_background{};
  // The active border of a coloured tab.
  std::optional<theme::Fill> color_border{};
  ui_builder::UiBuilder ui_builder{};
  bool is_renaming = false;
  bool is_active = false;

  // The tab's flex child in the bar: 60 to 200 px wide, hoverable; left click activates it
  // (not while renaming, nor on the close button), right click toggles its menu, middle click
  // closes it.
  vuvodo::ElementBox build() const;
  vuvodo::ElementBox render_tab_container(bool hovered) const;
  // The close button while hovered, else an empty square of its size.
  vuvodo::ElementBox render_close_tab_button(bool hovered) const;
};

}  // namespace vorn::workspace
