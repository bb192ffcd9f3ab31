#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "ui/keymap/binding_description.h"
#include "ui/keymap/binding_lens.h"
#include "ui/common/action.h"
#include "ui/keymap/context_predicate.h"
#include "ui/common/standard_action.h"
#include "ui/keymap/trigger.h"

namespace vuvodo {

using OptionalContextText = std::optional<std::string_view>;

// A fixed trigger bound to an action, scoped by a context predicate. Binding and context texts
// are fixed texts of the program: one that does not parse stops it.
struct Binding {
  Trigger trigger;
  SharedAction action;
  std::optional<BindingDescription> description;
  ContextPredicate context;

  // Fired by a keystroke sequence such as "ctrl-x ctrl-s".
  template <typename A>
  static Binding make(std::string_view keystrokes, A action, OptionalContextText context = {}) {
    return keystroke_binding(keystrokes, share_action(std::move(action)), context);
  }

  // Fired by a custom tag (menu items); the description is put in title case.
  template <typename A>
  static Binding custom(uint64_t tag, A action, std::string_view description,
                        OptionalContextText context = {}) {
    return custom_binding(tag, share_action(std::move(action)), description, context);
  }

  // Fired by the platform's standard command.
  template <typename A>
  static Binding standard(StandardAction standard_action, A action,
                          OptionalContextText context = {}) {
    return standard_binding(standard_action, share_action(std::move(action)), context);
  }

  // Never fired: lists the action with its description, put in title case.
  template <typename A>
  static Binding empty(std::string_view description, A action, OptionalContextText context = {}) {
    return empty_binding(description, share_action(std::move(action)), context);
  }

  BindingLens as_lens() const {
    return BindingLens{trigger, action, context, description ? &*description : nullptr, nullptr};
  }

 private:
  static Binding keystroke_binding(std::string_view keystrokes, SharedAction action,
                                   OptionalContextText context);
  static Binding custom_binding(uint64_t tag, SharedAction action, std::string_view description,
                                OptionalContextText context);
  static Binding standard_binding(StandardAction standard_action, SharedAction action,
                                  OptionalContextText context);
  static Binding empty_binding(std::string_view description, SharedAction action,
                               OptionalContextText context);
};

// Reads a fixed context text; no text means everywhere.
ContextPredicate parse_fixed_context(OptionalContextText context);

}  // namespace vuvodo
