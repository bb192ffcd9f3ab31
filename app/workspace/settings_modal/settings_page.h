#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/appearance/appearance_page_view.h"
#include "app/workspace/settings_modal/features/features_page_view.h"
#include "app/workspace/settings_modal/keybindings/keybindings_view.h"
#include "app/workspace/settings_modal/show_blocks_view.h"
#include "ui/core/handles.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/empty.h"
#include "ui/elements/mouse_state.h"

namespace vorn::settings_modal {

// The body of a page whose own view is not in the application yet: it draws nothing.
template <int Kind>
struct EmptySettingsPage {
  using Event = std::monostate;
  using Cx = vuvodo::ViewContext<EmptySettingsPage>;
  static std::string_view ui_name() { return "EmptySettingsPage"; }
  static EmptySettingsPage create(const GlobalResourceHandles&, Cx&) { return {}; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Empty());
  }
};

// The page views. A page that lands replaces its stand-in here: its view needs
// `static V create(GlobalResourceHandles, V::Cx&)` and, when it refreshes on selection,
// `void on_page_selected(V::Cx&)`.
using AccountPageView = EmptySettingsPage<0>;
using SharedBlocksPageView = ShowBlocksView;
using KeybindingsPageView = keybindings::KeybindingsView;
using AboutPageView = EmptySettingsPage<3>;
using TeamsPageView = EmptySettingsPage<4>;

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
