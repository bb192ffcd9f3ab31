#pragma once

#include <string>
#include <variant>

#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/about/about_page_view.h"
#include "app/workspace/settings_modal/account/main_settings_page_view.h"
#include "app/workspace/settings_modal/appearance/appearance_page_view.h"
#include "app/workspace/settings_modal/features/features_page_view.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"
#include "app/workspace/settings_modal/show_blocks_view.h"
#include "app/workspace/settings_modal/teams/teams_page_view.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::settings_modal {

// The page views. Each needs `static V create(GlobalResourceHandles, V::Cx&)` and, when it
// refreshes on selection, `void on_page_selected(V::Cx&)`.
using AccountPageView = MainSettingsPageView;
using SharedBlocksPageView = ShowBlocksView;
using KeybindingsPageView = keybindings::KeybindingsView;

using SettingsPageViewHandle =
    std::variant<vuvodo::ViewHandle<AccountPageView>,
                 vuvodo::ViewHandle<AppearanceSettingsPageView>,
                 vuvodo::ViewHandle<FeaturesPageView>, vuvodo::ViewHandle<SharedBlocksPageView>,
                 vuvodo::ViewHandle<KeybindingsPageView>, vuvodo::ViewHandle<AboutPageView>,
                 vuvodo::ViewHandle<TeamsPageView>>;

// One page of the settings window: its name, its view and its button's pointer state.
struct SettingsPage {
  std::string title;
  SettingsPageViewHandle view_handle;
  vuvodo::MouseStateHandle mouse_state{};

  vuvodo::ElementBox child_view() const {
    return std::visit([](const auto& handle) { return handle.child_view(); }, view_handle);
  }
};

}  // namespace vorn::settings_modal
