/*
 * Draws a row of menu titles and shows the items of one menu below it, working on a menu tree
 * shared with the App. Clicks arrive as actions: a title or a submenu row goes through
 * open_after_update, which queues a task that refreshes the target menu and then enters the store
 * to call show, while a plain item queues its own work. One popup view is reused, its rows
 * replaced at each show, and its events lead to close. What is open is kept as a path of indices
 * that find_popup resolves again at each use.
 */
#include "app/workspace/app_menus/menu_strip.h"

#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/app_menus/menu_strip_rows.h"
#include "app/workspace/app_menus/weak_app.h"
#include "ui/core/action_registry.h"
#include "ui/core/windows_menu.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/offset_positioning.h"
#include "ui/elements/save_position.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/stack.h"

namespace vorn::app_menus {

using vuvodo::platform::PopupMenu;
using vuvodo::platform::PopupMenuItem;

// The popup and its subscription are set up before the strip object exists. The callback is handed
// the strip as `self` when an event comes, so nothing here keeps a pointer to it.
MenuStrip MenuStrip::create(watch::Receiver<settings::Settings> settings, Cx& cx) {
  auto menu = cx.add_typed_action_view<MenuView>([&](vuvodo::ViewContext<MenuView>& menu_cx) {
    return MenuView(settings, kMenuWidth, menu_cx).with_outline_border();
  });
  cx.subscribe_to_view(
      menu, [](MenuStrip& self, const vuvodo::ViewHandle<MenuView>&, const menu::MenuEvent& event,
               Cx& cx) { self.handle_menu_event(event, cx); });
  return MenuStrip(std::move(settings), cx.app().main_menu, std::move(menu));
}

MenuStrip::MenuStrip(watch::Receiver<settings::Settings> settings,
                     std::shared_ptr<vuvodo::platform::MainMenu> main_menu,
                     vuvodo::ViewHandle<MenuView> menu)
    : settings_(std::move(settings)), main_menu_(std::move(main_menu)), menu_(std::move(menu)) {
  // render loops over this vector and uses its index on `main_menu_->menus`, so the number of
  // menus must not shrink later. Without a main menu it stays empty, and render never touches the
  // null pointer.
  if (main_menu_) title_mouse_states_.resize(main_menu_->menus.size());
}

std::optional<std::size_t> MenuStrip::open_menu() const {
  if (!shown_) return std::nullopt;
  return shown_->menu;
}

// The popup's view id keeps the titles of two strips apart: popup 7 and menu 1 give
// "menu_strip_title_7_1". render must save and look up the position under the same id.
std::string MenuStrip::title_position_id(std::size_t menu) const {
  return "menu_strip_title_" + std::to_string(menu_.id().value) + "_" + std::to_string(menu);
}

// Follows the path from a strip menu down: menu 0 with rows {4} is the submenu of the first menu's
// fifth item, and no rows means the menu itself. A bad index or a row without a submenu gives
// null. The result points into the tree, so it must not outlive it.
PopupMenu* MenuStrip::find_popup(vuvodo::platform::MainMenu* main_menu, const Shown& shown) {
  if (main_menu == nullptr || shown.menu >= main_menu->menus.size()) return nullptr;
  PopupMenu* popup = &main_menu->menus[shown.menu];
  for (std::size_t row : shown.submenu_rows) {
    if (row >= popup->items.size() || !popup->items[row].submenu) return nullptr;
    popup = popup->items[row].submenu.get();
  }
  return popup;
}

void MenuStrip::handle_action(const MenuStripAction& action, Cx& cx) {
  if (const auto* open = std::get_if<OpenStripMenu>(&action)) {
    // A menu already open has just been closed by the same click, outside it.
    open_after_update(Shown{open->menu, {}}, cx);
    return;
  }
  // A row number means something only against the menu shown, so a choice that arrives once it is
  // closed is dropped.
  if (!shown_) return;
  const std::size_t row = std::get<ChooseStripItem>(action).row;
  PopupMenu* shown = find_popup(main_menu_.get(), *shown_);
  if (shown == nullptr || row >= shown->items.size()) return;
  PopupMenuItem& item = shown->items[row];
  if (item.separator || !item.enabled) return;
  if (item.submenu) {
    // The task gets its own copy of the path, so it still knows where to go if `shown_` is reset
    // before it runs. Row 4 chosen in {0, {}} gives {0, {4}}.
    Shown deeper = *shown_;
    deeper.submenu_rows.push_back(row);
    open_after_update(std::move(deeper), cx);
    return;
  }
  // The menu closes in this update; the item runs after it, on the view that had the focus,
  // as a click on a native menu would.
  if (item.data) {
    cx.app().platform->run_on_main_thread(
        [data = item.data] { vuvodo::platform::trigger_menu_item(data); });
  } else if (item.standard_action) {
    cx.app().platform->run_on_main_thread(
        [weak = WeakApp(cx.app()), window_id = cx.window_id(), action = *item.standard_action] {
          if (std::optional<vuvodo::App> app = weak.lock()) {
            app->perform_standard_action(window_id, action);
          }
        });
  }
}

void MenuStrip::open_after_update(Shown shown, Cx& cx) {
  // The App and the strip are held weakly, since either may be gone when the task runs. The menu
  // tree is held strongly, which keeps `target` valid throughout.
  cx.app().platform->run_on_main_thread(
      [weak = WeakApp(cx.app()),
       strip = vuvodo::WeakViewHandle<MenuStrip>(cx.window_id(), cx.view_id()),
       shown = std::move(shown), main_menu = main_menu_]() mutable {
        std::optional<vuvodo::App> app = weak.lock();
        PopupMenu* target = find_popup(main_menu.get(), shown);
        if (!app || target == nullptr) return;
        // Outside any update: the updaters read the bindings through the App.
        vuvodo::platform::menu_needs_update(*target);
        // With submenu rows in the path the target is a submenu, not the windows menu itself, so
        // the list of windows is left out.
        if (shown.submenu_rows.empty() && shown.menu == main_menu->windows_menu) {
          vuvodo::list_open_windows(*app, *target);
        }
        app->update([&](vuvodo::MutableAppContext& store) {
          if (std::optional<vuvodo::ViewHandle<MenuStrip>> handle = strip.upgrade(store)) {
            store.update_view(*handle, [&](MenuStrip& self, Cx& strip_cx) {
              self.show(std::move(shown), strip_cx);
            });
          }
        });
      });
}

void MenuStrip::show(Shown shown, Cx& cx) {
  PopupMenu* target = find_popup(main_menu_.get(), shown);
  if (target == nullptr) return;
  // The rows are a snapshot of the items as they stand; refreshing them is up to
  // open_after_update, which has to come first.
  std::vector<MenuStripRow> rows = menu_strip_rows(*target);
  menu_.update(cx, [&](MenuView& menu, vuvodo::ViewContext<MenuView>& menu_cx) {
    menu.set_items(std::move(rows));
    menu_cx.notify();
  });
  // Recorded only when going from closed to open. With a menu already shown the popup may hold the
  // focus, and recording that would make close hand the focus to the popup.
  if (!shown_) {
    auto window = cx.app().windows.find(cx.window_id());
    if (window != cx.app().windows.end()) focus_before_ = window->second.focused_view;
  }
  shown_ = std::move(shown);
  cx.focus(menu_);
  cx.notify();
}

void MenuStrip::close(Cx& cx) {
  // A repeated call stops here, so one closing queues at most one focus change.
  if (!shown_) return;
  shown_.reset();
  if (focus_before_) {
    cx.app().effects.push_back(vuvodo::effect::Focus{cx.window_id(), *focus_before_});
    focus_before_.reset();
  }
  cx.notify();
}

void MenuStrip::handle_menu_event(menu::MenuEvent event, Cx& cx) {
  // Any event other than a moved selection closes the menu, including a kind added to MenuEvent
  // later.
  if (event != menu::MenuEvent::SelectionChanged) close(cx);
}

vuvodo::ElementBox MenuStrip::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  vuvodo::Flex titles = vuvodo::Flex::row();
  for (std::size_t index = 0; index < title_mouse_states_.size(); ++index) {
    auto button = builder.button(ui_builder::ButtonVariant::Text, title_mouse_states_[index]);
    button.content = {vuvodo::ui_components::ButtonContent::Text{main_menu_->menus[index].title}};
    button = std::move(button).with_style({.height = kHeight, .padding = {{0, 0, 10, 10}}});
    auto title = std::move(button).build().on_click(
        [index](vuvodo::EventContext& event_cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
          event_cx.dispatch_typed_action(MenuStripAction{OpenStripMenu{index}});
        });
    titles.add_child(
        vuvodo::boxed(vuvodo::SavePosition(std::move(title), title_position_id(index))));
  }
  vuvodo::Stack stack;
  stack.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(
      {{0, kHeight}, {vuvodo::kUnbounded, kHeight}},
      vuvodo::Container(std::move(titles))
          .with_background(theme::to_element_fill(builder.overlay_background())))));
  if (shown_) {
    // The popup hangs from the strip menu's title even when a submenu is shown, because only
    // `shown_->menu` picks the anchor.
    stack.add_positioned_child(
        vuvodo::boxed(vuvodo::Container(menu_.child_view())),
        vuvodo::OffsetPositioning::offset_from_bottom_left_of_stack_child(
            title_position_id(shown_->menu), {0, 0}, false, vuvodo::ChildAnchor::TopLeft)
            .flipping());
  }
  return vuvodo::boxed(std::move(stack));
}

}  // namespace vorn::app_menus
