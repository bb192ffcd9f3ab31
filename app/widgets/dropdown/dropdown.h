#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/dropdown/dropdown_action.h"
#include "app/widgets/dropdown/dropdown_item.h"
#include "app/widgets/dropdown/dropdown_top_bar.h"
#include "app/widgets/menu/menu.h"
#include "ui/core/action_registry.h"
#include "ui/core/view_context.h"
#include "ui/elements/container.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/unclipped.h"

namespace vorn::dropdown {

inline constexpr float kDropdownMenuWidth = 186;
inline constexpr float kDropdownMenuMaxHeight = 140;

// The single-choice picker of the settings pages: a top bar showing the chosen label that opens
// a menu of the choices right below itself. A choice's action goes up to the owner.
template <typename A>
class Dropdown {
 public:
  using Event = std::monostate;
  using Action = DropdownAction<A>;
  using MenuView = menu::Menu<DropdownAction<A>>;
  using Cx = vuvodo::ViewContext<Dropdown>;

  static std::string_view ui_name() { return "dropdown"; }

  // Collapsed, nothing chosen.
  static Dropdown create(const watch::Receiver<settings::Settings>& settings, Cx& cx) {
    auto menu =
        cx.template add_typed_action_view<MenuView>([&](vuvodo::ViewContext<MenuView>& menu_cx) {
          return MenuView(settings, kDropdownMenuWidth, menu_cx)
              .with_outline_border()
              .with_max_height(kDropdownMenuMaxHeight);
        });
    cx.subscribe_to_view(
        menu, [](Dropdown& self, const vuvodo::ViewHandle<MenuView>&, const menu::MenuEvent& event,
                 Cx& cx) { self.handle_menu_event(event, cx); });
    // Drawn in the theme's colours: a new theme redraws every dropdown, whoever owns it.
    cx.spawn_stream_local(
        settings.subscribe(),
        [](Dropdown&, watch::ValueChange<settings::Settings> change, Cx& cx) {
          if (change.next->theme != change.previous->theme) cx.notify();
        },
        [](Dropdown&, Cx&) {});
    return Dropdown(settings, std::move(menu));
  }

  const vuvodo::ViewHandle<MenuView>& menu() const { return menu_; }
  const std::optional<menu::MenuItem<DropdownAction<A>>>& selected_item() const {
    return selected_item_;
  }
  bool is_expanded() const { return is_expanded_; }

  // Appends choices after the present ones; the selection stays.
  void add_items(std::vector<DropdownItem<A>> items, Cx& cx) {
    menu_.update(cx, [&](MenuView& menu, vuvodo::ViewContext<MenuView>& menu_cx) {
      menu.add_items(to_menu_items(items));
      menu_cx.notify();
    });
    cx.notify();
  }

  // Replaces the choices, clearing the menu's selection; the top bar keeps the old choice until
  // the next selection.
  void set_items(std::vector<DropdownItem<A>> items, Cx& cx) {
    menu_.update(cx, [&](MenuView& menu, vuvodo::ViewContext<MenuView>& menu_cx) {
      menu.set_items(to_menu_items(items));
      menu_cx.notify();
    });
    cx.notify();
  }

  // An index past the choices changes nothing.
  void set_selected_by_index(std::size_t index, Cx& cx) {
    menu_.update(cx, [&](MenuView& menu, vuvodo::ViewContext<MenuView>& menu_cx) {
      if (index < menu.items().size()) menu.select(menu::SelectIndex{index, 0}, menu_cx);
      menu_cx.notify();
    });
    refresh_selected_item(cx);
  }

  // The first choice labelled exactly `name`; none changes nothing.
  void set_selected_by_name(const std::string& name, Cx& cx) {
    menu_.update(cx, [&](MenuView& menu, vuvodo::ViewContext<MenuView>& menu_cx) {
      menu.set_selected_by_name(name, menu_cx);
      menu_cx.notify();
    });
    refresh_selected_item(cx);
  }

  void handle_menu_event(menu::MenuEvent event, Cx& cx) {
    if (event == menu::MenuEvent::SelectionChanged) {
      selected_item_ = cx.view(menu_).selected_item();
    } else {
      is_expanded_ = false;
      // A closed menu keeps no keys: the next Escape reaches the views around the dropdown.
      const auto window = cx.app().windows.find(cx.window_id());
      if (window != cx.app().windows.end() && window->second.focused_view == menu_.id()) {
        cx.focus_self();
      }
    }
    cx.notify();
  }

  void on_blur(Cx& cx) { cx.emit(std::monostate{}); }

  void handle_action(const DropdownAction<A>& action, Cx& cx) {
    using Actions = DropdownAction<A>;
    if (std::holds_alternative<typename Actions::Focus>(action.value)) {
      cx.focus(menu_);
    } else if (const auto* chosen =
                   std::get_if<typename Actions::SelectActionAndClose>(&action.value)) {
      // From the dropdown upward, so the owner handles it.
      cx.app().dispatch_typed_action_for_view(cx.window_id(), cx.view_id(),
                                              vuvodo::ActionHolder<A>(chosen->action));
      is_expanded_ = false;
    } else if (std::holds_alternative<typename Actions::ToggleExpanded>(action.value)) {
      is_expanded_ = !is_expanded_;
      if (is_expanded_) cx.focus(menu_);
    } else {
      is_expanded_ = false;
    }
    cx.notify();
  }

  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    const auto snapshot = settings_.read();
    const settings::Settings& settings = *snapshot;
    const std::string position_id = top_bar_position_id();
    const std::string* label = nullptr;
    std::optional<vuvodo::fonts::FamilyId> font_family;
    if (selected_item_) {
      if (const auto* fields = selected_item_->as_item()) {
        label = fields->label_text();
        font_family = fields->font_family;
      }
    }
    auto top_bar = render_top_bar(settings, top_bar_mouse_state_,
                                  label != nullptr ? *label : std::string(), font_family);
    // While open the menu closes itself, and its events collapse the dropdown.
    if (!is_expanded_) {
      std::move(top_bar).on_click([](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                     vuvodo::Vector2F) {
        cx.dispatch_typed_action(DropdownAction<A>{typename DropdownAction<A>::ToggleExpanded{}});
      });
    }
    vuvodo::Stack stack;
    stack.add_child(vuvodo::boxed(vuvodo::SavePosition(
        vuvodo::Container(vuvodo::ConstrainedBox(
            {{0, kTopBarHeight}, {kTopBarMaxWidth, kTopBarHeight}}, std::move(top_bar))),
        position_id)));
    if (is_expanded_) {
      // Hanging below the top bar, the menu may reach past the clip of the page that holds the
      // dropdown; it shows whole.
      stack.add_positioned_child(vuvodo::boxed(vuvodo::Unclipped(menu_.child_view())),
                                 vuvodo::OffsetPositioning::offset_from_bottom_left_of_stack_child(
                                     position_id, {0, 0}, false, vuvodo::ChildAnchor::TopLeft)
                                     .flipping());
    }
    return vuvodo::boxed(std::move(stack));
  }

  // Where the top bar is saved, so the open menu can hang from it.
  std::string top_bar_position_id() const {
    return "dropdown_top_bar_" + std::to_string(menu_.id().value);
  }

 private:
  Dropdown(watch::Receiver<settings::Settings> settings, vuvodo::ViewHandle<MenuView> menu)
      : settings_(std::move(settings)), menu_(std::move(menu)) {}

  static std::vector<menu::MenuItem<DropdownAction<A>>> to_menu_items(
      const std::vector<DropdownItem<A>>& items) {
    std::vector<menu::MenuItem<DropdownAction<A>>> rows;
    rows.reserve(items.size());
    for (const auto& item : items) rows.push_back(to_menu_item(item));
    return rows;
  }

  void refresh_selected_item(Cx& cx) {
    selected_item_ = cx.view(menu_).selected_item();
    cx.notify();
  }

  watch::Receiver<settings::Settings> settings_;
  vuvodo::MouseStateHandle top_bar_mouse_state_;
  vuvodo::ViewHandle<MenuView> menu_;
  std::optional<menu::MenuItem<DropdownAction<A>>> selected_item_;
  bool is_expanded_ = false;
};

}  // namespace vorn::dropdown
