#include <string_view>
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
  auto entry = store->global_shortcuts.find(keystroke);
  // An entry without its argument is running already.
  if (entry == store->global_shortcuts.end() || !entry->second.argument) {
    return;
  }
  // The argument is out while the action runs, so the action may replace or remove its own
  // entry; only an entry left untouched gets the argument back.
  std::string_view name = entry->second.name;
  AnyBox argument = std::move(entry->second.argument);
  store->dispatch_global_action(name, argument.as_ref());
  entry = store->global_shortcuts.find(keystroke);
  if (entry != store->global_shortcuts.end() && !entry->second.argument) {
    entry->second.argument = std::move(argument);
  }
}

}  // namespace vuvodo
