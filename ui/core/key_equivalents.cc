#include <memory>
#include <utility>

#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/menus/key_equivalent_router.h"

namespace vuvodo {

void App::set_menu_bar(platform::MenuBar menu_bar, MenuKeyOfTrigger key_of_trigger) const {
  auto main_menu =
      std::make_shared<platform::MainMenu>(platform::make_main_menu(std::move(menu_bar)));
  MenuKeys menu_keys(*main_menu, std::move(key_of_trigger));
  auto store = cell_->borrow_mut();
  store->main_menu = std::move(main_menu);
  store->menu_keys = std::move(menu_keys);
}

bool App::route_key_equivalent(WindowId window_id, const Keystroke& keystroke) const {
  std::shared_ptr<platform::MainMenu> main_menu;
  {
    auto store = cell_->borrow_mut();
    if (!store->main_menu ||
        !store->menu_keys.may_be_taken(keystroke, store->keystroke_matcher.keymap())) {
      return false;
    }
    main_menu = store->main_menu;
  }
  cell_->borrow_mut()->start_keeping_focused_contexts();
  platform::PopupMenuItem* item = platform::find_key_equivalent(*main_menu, keystroke);
  // The item's action may change the focus and the views' contexts.
  cell_->borrow_mut()->stop_keeping_focused_contexts();
  if (!item) return false;
  platform::fire_menu_item(
      *item, [&](StandardAction action) { perform_standard_action(window_id, action); });
  return true;
}

bool App::captures_keystrokes(WindowId window_id) const {
  const std::shared_ptr<RefCell<Presenter>> window_presenter = presenter(window_id);
  if (!window_presenter) return false;
  const SharedScene scene = window_presenter->borrow()->scene();
  return scene != nullptr && scene->captures_keystrokes();
}

}  // namespace vuvodo
