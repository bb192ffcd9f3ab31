/*
 * Builds the kinds of fixed binding behind the templates in the header. Each builder joins a
 * trigger, the shared action, an optional description and the predicate read from the context
 * text. Keystroke and context texts are parsed when the binding is made, so a bad one stops the
 * program there and not when a key is pressed.
 */
#include "ui/keymap/binding.h"

#include "base/fatal.h"
#include "ui/keymap/title_case.h"

namespace vuvodo {

ContextPredicate parse_fixed_context(OptionalContextText context) {
  // A missing text gives a predicate that is always true; a text that is present has to parse.
  if (!context) {
    return ContextPredicate(ContextPredicate::Constant{true});
  }
  base::Result<ContextPredicate> predicate = ContextPredicate::parse(*context);
  if (!predicate) {
    base::fatal("Invalid context");
  }
  return std::move(*predicate);
}

// "ctrl-x ctrl-s" becomes one trigger holding two keystrokes. The binding has no description, so
// its lens carries a null one.
Binding Binding::keystroke_binding(std::string_view keystrokes, SharedAction action,
                                   OptionalContextText context) {
  base::Result<std::vector<Keystroke>> sequence = parse_keystrokes(keystrokes);
  if (!sequence) {
    base::fatal("Key Binding should be valid");
  }
  return Binding{Trigger{Trigger::Keystrokes{std::move(*sequence)}}, std::move(action),
                 std::nullopt, parse_fixed_context(context)};
}

Binding Binding::custom_binding(uint64_t tag, SharedAction action, std::string_view description,
                                OptionalContextText context) {
  return Binding{Trigger{Trigger::Custom{tag}}, std::move(action),
                 BindingDescription(title_case(description)), parse_fixed_context(context)};
}

Binding Binding::standard_binding(StandardAction standard_action, SharedAction action,
                                  OptionalContextText context) {
  return Binding{Trigger{Trigger::Standard{standard_action}}, std::move(action), std::nullopt,
                 parse_fixed_context(context)};
}

Binding Binding::empty_binding(std::string_view description, SharedAction action,
                               OptionalContextText context) {
  return Binding{Trigger{Trigger::Empty{}}, std::move(action),
                 BindingDescription(title_case(description)), parse_fixed_context(context)};
}

}  // namespace vuvodo
