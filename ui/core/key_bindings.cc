/*
 * Connects the views of a window to the keystroke matcher: each view in a responder chain gives
 * one keymap context, in chain order, and the matcher picks bindings from those. The same contexts
 * serve key dispatch, the list of a view's bindings and the state of menu items. Dispatch passes a
 * missing view on as an error, while the lookups log it and go on with no contexts.
 */
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

base::Result<std::vector<Context>> MutableAppContext::contexts_from_responder_chain(
    WindowId window_id, std::span<const EntityId> chain) const {
  std::vector<Context> contexts;
  auto window = windows.find(window_id);
  for (EntityId view_id : chain) {
    // Tested inside the loop so that the error can name a view. An empty chain therefore succeeds
    // with no contexts, even for an unknown window.
    if (window == windows.end()) {
      return base::make_error(fmt::format("View {} in responder chain does not exist", view_id));
    }
    auto view = window->second.views.find(view_id);
    if (view == window->second.views.end()) {
      return base::make_error(fmt::format("View {} in responder chain does not exist", view_id));
    }
    contexts.push_back(view->second->keymap_context(*this));
  }
  return contexts;
}

std::vector<Context> MutableAppContext::contexts_for_window_and_view(WindowId window_id,
                                                                     EntityId view_id) const {
  auto presenter = presenters.find(window_id);
  if (presenter == presenters.end()) {
    // A window without a presenter stops the program, unlike a missing view, which is only logged
    // below.
    base::fatal("Invalid window id");
  }
  std::vector<EntityId> chain = presenter->second->borrow()->ancestors(view_id);
  auto contexts = contexts_from_responder_chain(window_id, chain);
  if (!contexts) {
    base::logger("vuvodo::core")
        ->error("Unable to fetch Key Bindings for View: {}", contexts.error().to_string());
    return {};
  }
  return std::move(*contexts);
}

std::vector<BindingLens> MutableAppContext::key_bindings_for_view(WindowId window_id,
                                                                  EntityId view_id) const {
  return keystroke_matcher.bindings_for_view(contexts_for_window_and_view(window_id, view_id));
}

std::optional<BindingLens> MutableAppContext::active_binding_for_custom_action(uint64_t tag) const {
  std::optional<WindowId> window_id = platform->active_window_id();
  if (!window_id) {
    return std::nullopt;
  }
  auto window = windows.find(*window_id);
  if (window == windows.end() || !window->second.focused_view) {
    return std::nullopt;
  }
  const std::pair<WindowId, EntityId> focused{*window_id, *window->second.focused_view};
  // Without kept contexts, each lookup builds them afresh.
  if (!kept_focused_contexts_) {
    return keystroke_matcher.active_binding_for_custom_tag(
        tag, contexts_for_window_and_view(focused.first, focused.second));
  }
  // Kept contexts are keyed by window and view alone. While the focus stays put they are reused as
  // they are, even if the view would now report a different context.
  if (kept_focused_contexts_->view != focused) {
    kept_focused_contexts_->view = focused;
    kept_focused_contexts_->contexts = contexts_for_window_and_view(focused.first, focused.second);
  }
  return keystroke_matcher.active_binding_for_custom_tag(tag, kept_focused_contexts_->contexts);
}

base::Result<bool> MutableAppContext::dispatch_keystroke(WindowId window_id,
                                                         std::span<const EntityId> chain,
                                                         const Keystroke& keystroke,
                                                         bool ime_open) {
  // Must come before the matcher sees the keystroke: if a view is missing, the call ends here and
  // pending sequences stay as they were.
  auto contexts = contexts_from_responder_chain(window_id, chain);
  if (!contexts) {
    return tl::unexpected(std::move(contexts.error()));
  }
  // The matcher chooses the part of the chain an action goes to, so the callback dispatches along
  // cut_chain and not along chain.
  return keystroke_matcher.dispatch_keystroke(
      chain, std::move(*contexts), keystroke, ime_open,
      [&](const SharedAction& action, std::span<const EntityId> cut_chain) {
        // A keystroke's action is traced, like the keystroke itself.
        return dispatch_typed_action(window_id, cut_chain, *action, spdlog::level::trace);
      });
}

void App::register_actions(std::vector<RegisteredAction> actions) const {
  cell_->borrow_mut()->keystroke_matcher.register_actions(std::move(actions));
}

void App::add_bindings(std::vector<Binding> bindings) const {
  cell_->borrow_mut()->keystroke_matcher.add_bindings(std::move(bindings));
}

void App::set_custom_trigger(std::string action_name, Trigger trigger) const {
  cell_->borrow_mut()->keystroke_matcher.set_custom_trigger(std::move(action_name),
                                                            std::move(trigger));
}

void App::update_custom_action_binding(uint64_t tag, platform::MenuItemProperties& item) const {
  // Borrowed until the end, because the binding found below points to its description instead of
  // holding it.
  auto store = cell_->borrow();
  std::optional<BindingLens> binding = store->active_binding_for_custom_action(tag);
  // Set before the early return, so an item without a binding is disabled but keeps its title and
  // key equivalent.
  item.disabled = !binding;
  if (!binding) {
    return;
  }
  if (binding->description != nullptr) {
    item.title = binding->description->in_context("mac_menus");
  }
  // Assigned even when the trigger has no key to show, which clears a key equivalent left from an
  // earlier binding.
  item.key_equivalent = store->menu_keys.key_of(binding->trigger);
}

}  // namespace vuvodo
