/*
 * Keeps the entries and answers lookups by position in binding order, where position 0 is the
 * newest registered action. Lenses are made from the stored entries on demand. Two indexes, from
 * custom tag and from first keystroke to positions, are built by the first lookup that needs them.
 * Whatever alters the lists or the custom triggers ends in changed(), which drops both indexes and
 * moves the revision.
 */
#include "ui/keymap/keymap.h"

namespace vuvodo {

void Keymap::add_bindings(std::vector<Binding> bindings) {
  for (Binding& binding : bindings) {
    bindings_.push_back(std::move(binding));
  }
  changed();
}

void Keymap::register_actions(std::vector<RegisteredAction> actions) {
  for (RegisteredAction& action : actions) {
    registered_actions_.push_back(std::move(action));
  }
  changed();
}

void Keymap::set_custom_trigger(std::string action_name, Trigger trigger) {
  custom_triggers_.insert_or_assign(std::move(action_name), std::move(trigger));
  changed();
}

// A name without a custom trigger leaves the indexes and the revision untouched, so nothing
// derived from the keymap is rebuilt for it.
void Keymap::remove_custom_trigger(std::string_view action_name) {
  auto entry = custom_triggers_.find(action_name);
  if (entry != custom_triggers_.end()) {
    custom_triggers_.erase(entry);
    changed();
  }
}

// Must follow every change: a new entry shifts the positions of older ones, and a custom trigger
// alters what fires an entry.
void Keymap::changed() {
  custom_tag_entries_.reset();
  first_keystroke_entries_.reset();
  ++revision_;
}

std::vector<BindingLens> Keymap::bindings() const {
  std::vector<BindingLens> lenses;
  // Refusing each lens makes the search run through to the last entry.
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

// With 2 actions and 3 bindings, position 0 is action 1, position 2 is binding 5 - 1 - 2 = 2, the
// newest, and position 4 is binding 0. The position must be below entry_count().
BindingLens Keymap::entry_at(size_t position) const {
  if (position < registered_actions_.size()) {
    return lens_of(registered_actions_[registered_actions_.size() - 1 - position])
        .as_binding_lens();
  }
  return bindings_[entry_count() - 1 - position].as_lens();
}

// The reference points into the index or to a shared empty list, so a result from the index lasts
// only until the next changed().
const std::vector<size_t>& Keymap::entries_fired_by_custom_tag(uint64_t tag) const {
  if (!custom_tag_entries_) {
    auto& index = custom_tag_entries_.emplace();
    for (size_t position = 0; position < entry_count(); ++position) {
      for (const std::optional<uint64_t> tag : entry_at(position).custom_tags()) {
        if (!tag) continue;
        std::vector<size_t>& positions = index[*tag];
        // One entry may give the same tag twice. Positions are visited in rising order, so
        // comparing with the last one is enough to list it once.
        if (positions.empty() || positions.back() != position) positions.push_back(position);
      }
    }
  }
  static const std::vector<size_t> none;
  const auto entries = custom_tag_entries_->find(tag);
  return entries == custom_tag_entries_->end() ? none : entries->second;
}

const std::vector<size_t>& Keymap::entries_starting_with(const Keystroke& first) const {
  if (!first_keystroke_entries_) {
    auto& index = first_keystroke_entries_.emplace();
    for (size_t position = 0; position < entry_count(); ++position) {
      const auto* sequence = std::get_if<Trigger::Keystrokes>(&entry_at(position).trigger.value);
      // front() needs at least one keystroke, so an empty sequence is left out of the index.
      if (sequence != nullptr && !sequence->keystrokes.empty()) {
        index[sequence->keystrokes.front()].push_back(position);
      }
    }
  }
  static const std::vector<size_t> none;
  const auto entries = first_keystroke_entries_->find(first);
  return entries == first_keystroke_entries_->end() ? none : entries->second;
}

RegisteredActionLens Keymap::lens_of(const RegisteredAction& action) const {
  if (!custom_triggers_.empty()) {
    auto custom = custom_triggers_.find(action.name);
    if (custom != custom_triggers_.end()) {
      // The custom trigger becomes the effective one, and the action's own is kept as the default.
      // A null default below means that no custom trigger is in force.
      return RegisteredActionLens{action.name,    action.description, action.action,
                                  action.context, custom->second,     &action.trigger};
    }
  }
  return RegisteredActionLens{action.name,    action.description, action.action,
                              action.context, action.trigger,     nullptr};
}

}  // namespace vuvodo
