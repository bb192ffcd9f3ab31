#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/workspace/empty_panel.h"
#include "app/workspace/settings_modal/settings_action.h"
#include "ui/core/view_context.h"

namespace vorn::workspace {

// The settings window; the workspace only opens it on a page and forwards its actions.
class SettingsModal : public EmptyPanel {
 public:
  struct CheckForUpdate {};
  struct Close {};
  using Event = std::variant<CheckForUpdate, Close>;
  using Action = settings_modal::SettingsAction;
  using Cx = vuvodo::ViewContext<SettingsModal>;
  static std::string_view ui_name() { return "SettingsModal"; }

  // Switches to the named page; none re-renders the current one.
  void refresh_current_page(std::optional<std::string> page, Cx& cx) {
    if (page) current_page_ = std::move(*page);
    cx.notify();
  }
  void handle_action(const Action& action, Cx& cx) {
    if (std::holds_alternative<settings_modal::settings_action::Close>(action)) cx.emit(Close{});
  }
  const std::string& current_page() const { return current_page_; }

 private:
  std::string current_page_ = "Account";
};

}  // namespace vorn::workspace
