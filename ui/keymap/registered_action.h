#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "ui/keymap/binding_description.h"
#include "ui/common/action.h"
#include "ui/keymap/context_predicate.h"
#include "ui/keymap/trigger.h"

namespace vuvodo {

// A named, described action the user can rebind, such as "workspace:toggle_command_palette".
// A custom trigger stored under its name replaces its own trigger.
struct RegisteredAction {
  std::string name;
  BindingDescription description;
  SharedAction action;
  ContextPredicate context;
  Trigger trigger;

  // Applies everywhere and has no trigger of its own until the `with_` steps give them.
  template <typename A>
  static RegisteredAction make(std::string_view name, BindingDescription description, A action) {
    return RegisteredAction{
        std::string(name), std::move(description), share_action(std::move(action)),
        ContextPredicate(ContextPredicate::Constant{true}), Trigger{Trigger::Empty{}}};
  }
  // The description text is put in title case.
  template <typename A>
  static RegisteredAction make(std::string_view name, std::string_view description, A action) {
    return make(name, title_cased_description(description), std::move(action));
  }

  // Fixed texts: a context that does not parse stops the program, as does a keystroke.
  RegisteredAction with_context(std::string_view context) &&;
  RegisteredAction with_key_binding(std::string_view keystrokes) &&;

 private:
  static BindingDescription title_cased_description(std::string_view text);
};

}  // namespace vuvodo
