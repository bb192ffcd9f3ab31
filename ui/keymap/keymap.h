#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/keymap/binding.h"
#include "ui/keymap/binding_lens.h"
#include "ui/common/context.h"
#include "ui/keymap/registered_action.h"
#include "ui/keymap/trigger.h"

namespace vuvodo {

// The bindings, the registered actions and the user's custom triggers by action name. Every
// lookup walks them in binding order: registered actions newest first, each with its
// effective trigger, then plain bindings newest first. So later additions win, and
// registered actions win over plain bindings. Nothing is ever removed from the two lists.
class Keymap {
 public:
  void add_bindings(std::vector<Binding> bindings);
  void register_actions(std::vector<RegisteredAction> actions);
  void set_custom_trigger(std::string action_name, Trigger trigger);
  void remove_custom_trigger(std::string_view action_name);

  // Every entry in binding order.
  std::vector<BindingLens> bindings() const;
  // The registered actions, newest first.
  std::vector<RegisteredActionLens> registered_actions() const;

  // The first entry in binding order for which `accept` returns true. `accept` sees every
  // entry before it, so it may also note entries it passes over.
  template <typename Accept>
  std::optional<BindingLens> find_binding(Accept&& accept) const {
    for (auto action = registered_actions_.rbegin(); action != registered_actions_.rend();
         ++action) {
      BindingLens lens = lens_of(*action).as_binding_lens();
      if (accept(lens)) {
        return lens;
      }
    }
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
      BindingLens lens = binding->as_lens();
      if (accept(lens)) {
        return lens;
      }
    }
    return std::nullopt;
  }

 private:
  RegisteredActionLens lens_of(const RegisteredAction& action) const;

  std::vector<Binding> bindings_;
  std::vector<RegisteredAction> registered_actions_;
  std::unordered_map<std::string, Trigger, TransparentStringHash, std::equal_to<>> custom_triggers_;
};

}  // namespace vuvodo
