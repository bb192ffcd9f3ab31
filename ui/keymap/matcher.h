#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/common/entity_id.h"
#include "ui/keymap/binding_lens.h"
#include "ui/common/context.h"
#include "ui/keymap/keymap.h"
#include "ui/common/keystroke.h"

namespace vuvodo {

struct MatchResult {
  enum class Kind { None, Pending, Matched };
  Kind kind = Kind::None;
  SharedAction action;  // set when Matched: a new reference to the entry's action

  static MatchResult none() { return {}; }
  static MatchResult pending() { return {Kind::Pending, nullptr}; }
  static MatchResult matched(SharedAction action) { return {Kind::Matched, std::move(action)}; }
};

// The keystrokes a view has typed towards a sequence binding.
struct Pending {
  std::vector<Keystroke> keystrokes;
  // The view's context at the last keystroke that left the sequence a proper prefix; when
  // the view's context differs from it, the sequence starts afresh.
  std::optional<Context> context;
};

// Turns key presses, standard actions and custom tags into actions, keeping each view's
// partial keystroke sequence. An exact match anywhere in binding order beats a prefix match;
// among exact matches the first in binding order wins.
class Matcher {
 public:
  MatchResult push_keystroke(Keystroke keystroke, EntityId view, const Context& context);
  MatchResult match_standard(StandardAction action, const Context& context) const;
  MatchResult match_custom(uint64_t tag, const Context& context) const;

  // Each of these drops every view's partial sequence before changing the keymap.
  void add_bindings(std::vector<Binding> bindings);
  void register_actions(std::vector<RegisteredAction> actions);
  void set_custom_trigger(std::string action_name, Trigger trigger);
  // Resetting a shortcut leaves partial sequences alone.
  void remove_custom_trigger(std::string_view action_name);

  // The entries of binding order whose predicate holds in the context.
  std::vector<BindingLens> bindings_for_context(const Context& context) const;

  // The bindings that can act in a view, given the contexts of its chain (root first, view
  // last), for the command palette: innermost view first and in binding order within a view;
  // an entry whose trigger was already listed is dropped, entries without a trigger never are.
  std::vector<BindingLens> bindings_for_view(const std::vector<Context>& chain_contexts) const;

  // The entry a custom tag would fire for a focused view, given the contexts of its chain
  // (root first, focused view last), searched from the focused view outward.
  std::optional<BindingLens> active_binding_for_custom_tag(
      uint64_t tag, const std::vector<Context>& chain_contexts) const;

  // Offers a keystroke to the views of a responder chain (root first, focused view last),
  // focused view first, each with its context in `chain_contexts`. A match calls
  // `dispatch(action, cut_chain)`, `cut_chain` being the matching view and its ancestors;
  // when it reports the action handled the walk stops. Returns true when an action was
  // handled or some view now waits for more keystrokes.
  template <typename Dispatch>
  bool dispatch_keystroke(std::span<const EntityId> chain, std::vector<Context> chain_contexts,
                          const Keystroke& keystroke, bool ime_open, Dispatch&& dispatch) {
    bool some_view_pending = false;
    for (size_t i = chain.size(); i-- > 0;) {
      Context& context = chain_contexts[i];
      if (ime_open) {
        context.set.insert(std::string(kImeOpenIdentifier));
      }
      MatchResult result = push_keystroke(keystroke, chain[i], context);
      if (result.kind == MatchResult::Kind::Matched &&
          dispatch(result.action, chain.first(i + 1))) {
        return true;
      }
      some_view_pending |= result.kind == MatchResult::Kind::Pending;
    }
    return some_view_pending;
  }

  const Keymap& keymap() const { return keymap_; }
  const Pending* pending(EntityId view) const;

  // Added to a view's context while an input method is composing.
  static constexpr std::string_view kImeOpenIdentifier = "IMEOpen";

 private:
  std::unordered_map<EntityId, Pending> pending_;
  Keymap keymap_;
};

}  // namespace vuvodo
