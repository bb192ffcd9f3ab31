/*
 * Registers three keystrokes, each with a ready-made MenuAction, under the name "menu"; enter is
 * not among them.
 */
#include "app/widgets/menu/menu_bindings.h"

#include "app/widgets/menu/menu_action.h"
#include "ui/keymap/binding.h"

namespace vorn::menu {

void init(const vuvodo::App& app) {
  app.add_bindings({
      vuvodo::Binding::make("up", MenuAction{MenuSelect{SelectPrevious{}}}, "menu"),
      vuvodo::Binding::make("down", MenuAction{MenuSelect{SelectNext{}}}, "menu"),
      vuvodo::Binding::make("escape", MenuAction{MenuClose{}}, "menu"),
  });
}

}  // namespace vorn::menu
