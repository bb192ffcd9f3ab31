#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/common/context.h"
#include "ui/keymap/binding.h"
#include "ui/keymap/binding_lens.h"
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
  // Moves on every change, so that what is derived from the entries knows when to rebuild.
  uint64_t revision() const { return revision_; }

  // The first entry in binding order for which `accept` returns true. `accept` sees every
  // entry before it, so it may also note entries it passes over.
  template <typename Accept>
  std::optional<BindingLens> find_binding(Accept&& accept) const {
    for (size_t position = 0; position < entry_count(); ++position) {
      BindingLens lens = entry_at(position);
      if (accept(lens)) {
        return lens;
      }
    }
    return std::nullopt;
  }

  // The same among only the entries the custom action `tag` fires. Menus ask this for each of
  // their items at every key-down, so the entries are indexed by tag rather than walked.
  template <typename Accept>
  std::optional<BindingLens> find_binding_fired_by_custom_tag(uint64_t tag, Accept&& accept) const {
    return find_among(entries_fired_by_custom_tag(tag), accept);
  }
  // The same among only the entries whose trigger is a keystroke sequence starting with
  // `first`: every key-down asks this for each view of the focused chain.
  template <typename Accept>
  std::optional<BindingLens> find_binding_starting_with(const Keystroke& first,
                                                        Accept&& accept) const {
    return find_among(entries_starting_with(first), accept);
  }

 private:
  size_t entry_count() const { return registered_actions_.size() + bindings_.size(); }
  // The entry at `position` in binding order.
  BindingLens entry_at(size_t position) const;
  RegisteredActionLens lens_of(const RegisteredAction& action) const;
  template <typename Accept>
  std::optional<BindingLens> find_among(const std::vector<size_t>& positions,
                                        Accept& accept) const {
    for (size_t position : positions) {
      BindingLens lens = entry_at(position);
      if (accept(lens)) {
        return lens;
      }
    }
    return std::nullopt;
  }
  // Positions in binding order; each index is built on first use after a change.
  const std::vector<size_t>& entries_fired_by_custom_tag(uint64_t tag) const;
  const std::vector<size_t>& entries_starting_with(const Keystroke& first) const;
  void changed();

  std::vector<Binding> bindings_;
  std::vector<RegisteredAction> registered_actions_;
  std::unordered_map<std::string, Trigger, TransparentStringHash, std::equal_to<>> custom_triggers_;
  mutable std::optional<std::unordered_map<uint64_t, std::vector<size_t>>> custom_tag_entries_;
  mutable std::optional<std::unordered_map<Keystroke, std::vector<size_t>>>
      first_keystroke_entries_;
  uint64_t revision_ = 0;
};

}  // namespace vuvodo
