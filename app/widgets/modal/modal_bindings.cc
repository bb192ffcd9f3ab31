/*
 * Binds Escape to ModalAction::Close in the context named "Modal", the string Modal::ui_name()
 * returns.
 */
#include "app/widgets/modal/modal_bindings.h"

#include "app/widgets/modal/modal_action.h"
#include "ui/keymap/binding.h"

namespace vorn::modal {

void init(const vuvodo::App& app) {
  app.add_bindings({vuvodo::Binding::make("escape", ModalAction::Close, "Modal")});
}

}  // namespace vorn::modal
