#pragma once

#include <cstdint>
#include <string>

#include "ui/keymap/binding_description.h"
#include "ui/common/action.h"
#include "ui/keymap/context_predicate.h"
#include "ui/keymap/trigger.h"

namespace vuvodo {

// One keymap entry as lookups see it. Borrowed from the keymap: valid until it changes.
struct BindingLens {
  // Effective: a registered action's custom trigger when it has one.
  const Trigger& trigger;
  const SharedAction& action;
  const ContextPredicate& context;
  // Always set for a registered action.
  const BindingDescription* description;
  // A registered action's own trigger while a custom one replaces it.
  const Trigger* default_trigger;

  // Fired by the custom tag, also through a registered action's replaced own trigger.
  bool is_fired_by_custom_tag(uint64_t tag) const {
    return trigger.is_custom(tag) ||
           (default_trigger != nullptr && default_trigger->is_custom(tag));
  }
};

// One registered action as command lists see it.
struct RegisteredActionLens {
  const std::string& name;
  const BindingDescription& description;
  const SharedAction& action;
  const ContextPredicate& context;
  const Trigger& trigger;
  const Trigger* default_trigger;

  BindingLens as_binding_lens() const {
    return BindingLens{trigger, action, context, &description, default_trigger};
  }
};

}  // namespace vuvodo
