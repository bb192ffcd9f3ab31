/*
 * Connects tips to the keymap: it finds the keys of a tip's action, finds registered actions by
 * name or by key, and sends a found action to the view the tips are aimed at. Both searches share
 * one walk over the registered actions and give an empty result when nothing matches, which
 * dispatch_to_target accepts as it is.
 */
#include "app/onboarding/tips/tip_shortcut.h"

#include "app/settings/keyboard/command_binding.h"

namespace vorn::tips {
namespace {

// The walk stops at the first match, so when two registrations share a name or a key, the later
// one wins.
template <typename Pred>
std::optional<keyboard::CommandBinding> last_registered(const vuvodo::MutableAppContext& app,
                                                        Pred&& pred) {
  // Newest first.
  for (const vuvodo::RegisteredActionLens& lens :
       app.keystroke_matcher.keymap().registered_actions()) {
    keyboard::CommandBinding binding = keyboard::CommandBinding::from_registered_action(lens);
    if (pred(binding)) return binding;
  }
  return std::nullopt;
}

}  // namespace

std::vector<vuvodo::Keystroke> keyboard_shortcut(TipAction action,
                                                 const vuvodo::MutableAppContext& app) {
  return keyboard::registered_action_keystrokes(app.keystroke_matcher.keymap(),
                                                action_name(action));
}

std::optional<vuvodo::SharedAction> registered_action_named(std::string_view name,
                                                            const vuvodo::MutableAppContext& app) {
  const auto binding =
      last_registered(app, [name](const auto& binding) { return binding.name == name; });
  if (!binding) return std::nullopt;
  return binding->action;
}

// Compares the whole keystroke for equality, so a binding with other modifiers does not match.
std::optional<vuvodo::SharedAction> registered_action_for_keystroke(
    const vuvodo::Keystroke& keystroke, const vuvodo::MutableAppContext& app) {
  const auto binding =
      last_registered(app, [&](const auto& binding) { return binding.keystroke() == keystroke; });
  if (!binding) return std::nullopt;
  return binding->action;
}

void dispatch_to_target(const std::optional<vuvodo::SharedAction>& action,
                        const std::optional<TipsActionTarget>& target,
                        vuvodo::MutableAppContext& app) {
  // `*action` is tested too, because the optional can hold an empty pointer, which the dispatch
  // below would dereference.
  if (!action || !*action || !target || !target->view) return;
  // The target is only a pair of ids and may outlive what it names, so both window and view are
  // looked up again right before the dispatch.
  const auto window = app.windows.find(target->window);
  if (window == app.windows.end() || !window->second.views.contains(*target->view)) return;
  app.dispatch_typed_action_for_view(target->window, *target->view, **action);
}

}  // namespace vorn::tips
