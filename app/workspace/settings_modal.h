#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/settings_action.h"
#include "app/workspace/settings_modal/settings_page.h"
#include "app/workspace/settings_modal/toggle_setting_action_pair.h"
#include "ui/common/action.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::workspace {

// What the pages ask of the workspace, as its own actions sent up the responder chain.
struct SettingsParentActions {
  vuvodo::SharedAction toggle_notifications;
  settings_modal::ThemeChooserActions show_theme_chooser;
  settings_modal::AccountPageParentActions account;
};

// The settings window: the page list on the left, the page on show on the right. Made once
// with the workspace; opening and closing only show and hide it, so every page keeps its state.
class SettingsModal {
 public:
  struct CheckForUpdate {};
  struct Close {};
  using Event = std::variant<CheckForUpdate, Close>;
  using Action = settings_modal::SettingsAction;
  using Cx = vuvodo::ViewContext<SettingsModal>;

  // `installed` says which file-link editors this system has.
  static SettingsModal create(GlobalResourceHandles handles, SettingsParentActions parent,
                              settings_modal::InstalledEditorLookup installed, Cx& cx);

  static std::string_view ui_name() { return "SettingsModal"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const Action& action, Cx& cx);

  // Opens on the first page titled `page` (the first page when none is), or on the current
  // page when no title is given, and refreshes it.
  void open(std::optional<std::string> page, Cx& cx);
  void select_and_refresh_settings_page(std::size_t index, Cx& cx);
  void refresh_current_page(Cx& cx);

  const std::vector<settings_modal::SettingsPage>& pages() const { return pages_; }
  std::size_t selected_page_index() const { return selected_page_index_; }
  const std::string& current_page() const;
  // The view of the first page titled `title`, when it is of type V.
  template <typename V>
  std::optional<vuvodo::ViewHandle<V>> page_view(std::string_view title) const {
    for (const auto& page : pages_) {
      if (page.title != title) continue;
      if (const auto* handle = std::get_if<vuvodo::ViewHandle<V>>(&page.view_handle)) {
        return *handle;
      }
      return std::nullopt;
    }
    return std::nullopt;
  }

  // The pages' "Enable …"/"Disable …" command pairs, each carrying `wrap` of the page toggle
  // and offered in `parent_context`; the flags are read once, now.
  template <typename T>
  static void init_actions_from_parent_view(
      const vuvodo::App& app, const std::string& parent_context,
      const std::function<T(settings_modal::SettingsAction)>& wrap);

 private:
  SettingsModal(GlobalResourceHandles handles, std::vector<settings_modal::SettingsPage> pages)
      : handles_(std::move(handles)), pages_(std::move(pages)) {}

  template <typename V, typename A>
  void forward_to_page(std::string_view title, const A& action, Cx& cx);

  GlobalResourceHandles handles_;
  vuvodo::MouseStateHandle close_button_;
  std::vector<settings_modal::SettingsPage> pages_;
  std::size_t selected_page_index_ = 0;
};

// Each toggle of a page, with its command's description and the flag of its setting.
struct SettingsTogglePair {
  settings_modal::SettingsAction action;
  std::string description;
  std::string setting_flag;
};
// The Features page's pairs (those behind feature flags only while the flag is on), then the
// Appearance page's.
std::vector<SettingsTogglePair> features_toggle_pairs();
std::vector<SettingsTogglePair> appearance_toggle_pairs();

template <typename T>
void SettingsModal::init_actions_from_parent_view(
    const vuvodo::App& app, const std::string& parent_context,
    const std::function<T(settings_modal::SettingsAction)>& wrap) {
  for (std::vector<SettingsTogglePair> page :
       {features_toggle_pairs(), appearance_toggle_pairs()}) {
    std::vector<settings_modal::ToggleSettingActionPair<T>> pairs;
    for (SettingsTogglePair& pair : page) {
      pairs.push_back({std::move(pair.description), wrap(std::move(pair.action)), parent_context,
                       std::move(pair.setting_flag)});
    }
    settings_modal::add_toggle_setting_action_pairs_as_bindings(pairs, app);
  }
}

}  // namespace vorn::workspace
