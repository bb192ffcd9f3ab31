#include <memory>
#include <utility>

#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"
#include "ui/menus/key_equivalent_router.h"

namespace vuvodo {

void App::set_menu_bar(platform::MenuBar menu_bar) const {
  auto main_menu =
      std::make_shared<platform::MainMenu>(platform::make_main_menu(std::move(menu_bar)));
  cell_->borrow_mut()->main_menu = std::move(main_menu);
}

bool App::route_key_equivalent(WindowId window_id, const Keystroke& keystroke) const {
  std::shared_ptr<platform::MainMenu> main_menu = cell_->borrow()->main_menu;
  if (!main_menu) {
    return false;
  }
  cell_->borrow_mut()->start_keeping_focused_contexts();
  platform::PopupMenuItem* item = platform::find_key_equivalent(*main_menu, keystroke);
  // The item's action may change the focus and the views' contexts.
  cell_->borrow_mut()->stop_keeping_focused_contexts();
  if (!item) return false;
  platform::fire_menu_item(*item, [&](StandardAction action) {
    perform_standard_action(window_id, action);
  });
  return true;
}

bool App::captures_keystrokes(WindowId window_id) const {
  const std::shared_ptr<RefCell<Presenter>> window_presenter = presenter(window_id);
  if (!window_presenter) return false;
  const SharedScene scene = window_presenter->borrow()->scene();
  return scene != nullptr && scene->captures_keystrokes();
}

}  // namespace vuvodo
