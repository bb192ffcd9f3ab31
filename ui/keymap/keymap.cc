#include "ui/keymap/keymap.h"

namespace vuvodo {

void Keymap::add_bindings(std::vector<Binding> bindings) {
  for (Binding& binding : bindings) {
    bindings_.push_back(std::move(binding));
  }
}

void Keymap::register_actions(std::vector<RegisteredAction> actions) {
  for (RegisteredAction& action : actions) {
    registered_actions_.push_back(std::move(action));
  }
}

void Keymap::set_custom_trigger(std::string action_name, Trigger trigger) {
  custom_triggers_.insert_or_assign(std::move(action_name), std::move(trigger));
}

void Keymap::remove_custom_trigger(std::string_view action_name) {
  auto entry = custom_triggers_.find(action_name);
  if (entry != custom_triggers_.end()) {
    custom_triggers_.erase(entry);
  }
}

std::vector<BindingLens> Keymap::bindings() const {
  std::vector<BindingLens> lenses;
  find_binding([&](const BindingLens& lens) {
    lenses.push_back(lens);
    return false;
  });
  return lenses;
}

std::vector<RegisteredActionLens> Keymap::registered_actions() const {
  std::vector<RegisteredActionLens> lenses;
  for (auto action = registered_actions_.rbegin(); action != registered_actions_.rend(); ++action) {
    lenses.push_back(lens_of(*action));
  }
  return lenses;
}

RegisteredActionLens Keymap::lens_of(const RegisteredAction& action) const {
  if (!custom_triggers_.empty()) {
    auto custom = custom_triggers_.find(action.name);
    if (custom != custom_triggers_.end()) {
      return RegisteredActionLens{action.name,    action.description, action.action,
                                  action.context, custom->second,     &action.trigger};
    }
  }
  return RegisteredActionLens{action.name,    action.description, action.action,
                              action.context, action.trigger,     nullptr};
}

}  // namespace vuvodo
