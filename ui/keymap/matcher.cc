/*
 * Matches input against the keymap and remembers, per view, the keystrokes typed so far towards a
 * longer sequence. A keystroke is added to its view's entry and compared with the bindings: an
 * exact match or a dead end erases the entry, and a proper prefix keeps it with the current
 * context. Standard actions and custom tags are looked up directly and leave that state alone. The
 * listing methods evaluate predicates against one context, or against a chain from the innermost
 * view outward.
 */
#include "ui/keymap/matcher.h"

#include <algorithm>
#include <unordered_set>

namespace vuvodo {
namespace {

// Lets a hash set hold borrowed triggers and compare them by value.
struct TriggerByValueHash {
  // Hash and equality must both look through the pointer; hashing the address would let equal
  // triggers through as different ones.
  size_t operator()(const Trigger* trigger) const noexcept {
    return std::hash<Trigger>{}(*trigger);
  }
};
struct TriggerByValueEqual {
  bool operator()(const Trigger* a, const Trigger* b) const { return *a == *b; }
};

}  // namespace

MatchResult Matcher::push_keystroke(Keystroke keystroke, EntityId view, const Context& context) {
  // Creates the entry on a view's first keystroke. Such an entry has no context yet, so the
  // comparison below is skipped.
  Pending& pending = pending_[view];
  if (pending.context && *pending.context != context) {
    pending.keystrokes.clear();
  }
  pending.keystrokes.push_back(std::move(keystroke));
  // Refers into the map entry, so it must not be used once the entry is erased below.
  const std::vector<Keystroke>& typed = pending.keystrokes;

  bool prefix_seen = false;
  std::optional<BindingLens> exact =
      keymap_.find_binding_starting_with(typed.front(), [&](const BindingLens& lens) {
        // The pointer is used without a null test, which relies on this lookup offering only
        // entries triggered by keystrokes.
        const auto* sequence = std::get_if<Trigger::Keystrokes>(&lens.trigger.value);
        if (sequence->keystrokes.size() < typed.size() ||
            !std::equal(typed.begin(), typed.end(), sequence->keystrokes.begin()) ||
            !lens.context.eval(context)) {
          return false;
        }
        if (sequence->keystrokes.size() == typed.size()) {
          return true;
        }
        // Returning false keeps the search going, so a later exact match can still win over this
        // prefix. With "ctrl-x ctrl-s" listed before "ctrl-x", typing ctrl-x notes the prefix and
        // then finds the exact entry.
        prefix_seen = true;
        return false;
      });

  if (exact) {
    SharedAction action = exact->action;
    pending_.erase(view);
    return MatchResult::matched(std::move(action));
  }
  if (prefix_seen) {
    pending.context = context;
    return MatchResult::pending();
  }
  // The keystroke that broke the sequence is used up, not tried again as the start of a new one.
  pending_.erase(view);
  return MatchResult::none();
}

MatchResult Matcher::match_standard(StandardAction action, const Context& context) const {
  std::optional<BindingLens> found = keymap_.find_binding([&](const BindingLens& lens) {
    // Entries with other kinds of trigger are visited too, hence the null test.
    const auto* standard = std::get_if<Trigger::Standard>(&lens.trigger.value);
    return standard != nullptr && standard->action == action && lens.context.eval(context);
  });
  return found ? MatchResult::matched(found->action) : MatchResult::none();
}

MatchResult Matcher::match_custom(uint64_t tag, const Context& context) const {
  std::optional<BindingLens> found = keymap_.find_binding_fired_by_custom_tag(
      tag, [&](const BindingLens& lens) { return lens.context.eval(context); });
  return found ? MatchResult::matched(found->action) : MatchResult::none();
}

void Matcher::add_bindings(std::vector<Binding> bindings) {
  pending_.clear();
  keymap_.add_bindings(std::move(bindings));
}

void Matcher::register_actions(std::vector<RegisteredAction> actions) {
  pending_.clear();
  keymap_.register_actions(std::move(actions));
}

void Matcher::set_custom_trigger(std::string action_name, Trigger trigger) {
  pending_.clear();
  keymap_.set_custom_trigger(std::move(action_name), std::move(trigger));
}

void Matcher::remove_custom_trigger(std::string_view action_name) {
  keymap_.remove_custom_trigger(action_name);
}

std::vector<BindingLens> Matcher::bindings_for_context(const Context& context) const {
  std::vector<BindingLens> lenses;
  // The callback never accepts an entry, so the search runs through all of them and its result can
  // be ignored.
  keymap_.find_binding([&](const BindingLens& lens) {
    if (lens.context.eval(context)) {
      lenses.push_back(lens);
    }
    return false;
  });
  return lenses;
}

std::vector<BindingLens> Matcher::bindings_for_view(
    const std::vector<Context>& chain_contexts) const {
  std::vector<BindingLens> kept;
  std::unordered_set<const Trigger*, TriggerByValueHash, TriggerByValueEqual> seen;
  for (auto context = chain_contexts.rbegin(); context != chain_contexts.rend(); ++context) {
    for (const BindingLens& lens : bindings_for_context(*context)) {
      // The set is shared by all contexts, so an inner view's trigger hides the same one further
      // out. It holds addresses, so the triggers must outlive the list being looped over.
      if (lens.trigger.is_empty() || seen.insert(&lens.trigger).second) {
        kept.push_back(lens);
      }
    }
  }
  return kept;
}

std::optional<BindingLens> Matcher::active_binding_for_custom_tag(
    uint64_t tag, const std::vector<Context>& chain_contexts) const {
  for (auto context = chain_contexts.rbegin(); context != chain_contexts.rend(); ++context) {
    std::optional<BindingLens> found = keymap_.find_binding_fired_by_custom_tag(
        tag, [&](const BindingLens& lens) { return lens.context.eval(*context); });
    if (found) {
      return found;
    }
  }
  return std::nullopt;
}

const Pending* Matcher::pending(EntityId view) const {
  auto entry = pending_.find(view);
  return entry == pending_.end() ? nullptr : &entry->second;
}

}  // namespace vuvodo
