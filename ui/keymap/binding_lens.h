#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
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

  // The tags of the custom actions that fire it: its trigger's, and a registered action's
  // replaced own trigger's.
  std::array<std::optional<uint64_t>, 2> custom_tags() const {
    return {trigger.custom_tag(),
            default_trigger != nullptr ? default_trigger->custom_tag() : std::nullopt};
  }
  bool is_fired_by_custom_tag(uint64_t tag) const {
    const auto tags = custom_tags();
    return std::ranges::find(tags, tag) != tags.end();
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
