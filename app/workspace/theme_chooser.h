#pragma once

#include <string_view>
#include <variant>

#include "app/workspace/empty_panel.h"
#include "app/workspace/workspace_action.h"

namespace vorn::workspace {

// The side panel that previews and picks a theme for one appearance.
struct ThemeChooser : EmptyPanel {
  // A click inside the chooser.
  struct FocusRequest {};
  struct Cancel {};
  struct Saved {
    ThemeChooserMode mode = ThemeChooserMode::SystemAgnostic;
  };
  using Event = std::variant<FocusRequest, Cancel, Saved>;
  static std::string_view ui_name() { return "ThemeChooser"; }

  ThemeChooserMode mode = ThemeChooserMode::SystemAgnostic;
};

}  // namespace vorn::workspace
