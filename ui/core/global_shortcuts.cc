#include <utility>

#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {
namespace {

// The platform's hot keys know command, shift, alt and control only.
Keystroke fold_meta_into_alt(Keystroke keystroke) {
  if (keystroke.meta) {
    keystroke.meta = false;
    keystroke.alt = true;
  }
  return keystroke;
}

}  // namespace

void MutableAppContext::register_global_shortcut(Keystroke keystroke, effect::GlobalAction action) {
  keystroke = fold_meta_into_alt(std::move(keystroke));
  global_shortcuts.insert_or_assign(keystroke, std::move(action));
  platform->register_global_shortcut(keystroke);
}

void MutableAppContext::unregister_global_shortcut(Keystroke keystroke) {
  keystroke = fold_meta_into_alt(std::move(keystroke));
  global_shortcuts.erase(keystroke);
  platform->unregister_global_shortcut(keystroke);
}

void App::on_global_shortcut_triggered(const Keystroke& keystroke) const {
  auto store = cell_->borrow_mut();
  auto entry = store->global_shortcuts.extract(keystroke);
  if (entry.empty()) {
    return;
  }
  // The entry is out while it runs, so its own action may replace it; the newer registration
  // is kept and this one dropped.
  store->dispatch_global_action(entry.mapped().name, entry.mapped().argument.as_ref());
  store->global_shortcuts.insert(std::move(entry));
}

}  // namespace vuvodo
