/*
 * Supplies the chained steps that complete a registered action: each one sets a single field on an
 * expiring object and passes it on by move, so the steps can follow make() directly.
 */
#include "ui/keymap/registered_action.h"

#include "base/fatal.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/title_case.h"

namespace vuvodo {

RegisteredAction RegisteredAction::with_context(std::string_view context_text) && {
  context = parse_fixed_context(context_text);
  return std::move(*this);
}

RegisteredAction RegisteredAction::with_key_binding(std::string_view keystrokes) && {
  base::Result<std::vector<Keystroke>> sequence = parse_keystrokes(keystrokes);
  if (!sequence) {
    base::fatal("Invalid keystroke");
  }
  // Replaces the trigger the action had, so of two calls the last one counts.
  trigger = Trigger{Trigger::Keystrokes{std::move(*sequence)}};
  return std::move(*this);
}

BindingDescription RegisteredAction::title_cased_description(std::string_view text) {
  return BindingDescription(title_case(text));
}

}  // namespace vuvodo
