/*
 * Takes an event from a platform window through the store. After the munger, a key press is tried
 * against the key bindings of the focused view; what they leave goes to the presenter's element
 * tree. The tree's answer is then carried out in a fixed order: timers, view notifications, raised
 * actions and the cursor.
 */
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/last_user_action.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

bool MutableAppContext::handle_window_event(Event event, WindowId window_id,
                                            const std::shared_ptr<RefCell<Presenter>>& presenter) {
  event_munger(event);

  // Activity is recorded before the bindings, so keys they consume count too.
  if (!std::holds_alternative<event::MouseMoved>(event)) record_user_action_now();
  // Pointer moves and keystrokes come by the hundred: what they dispatch is traced only.
  const bool frequent = std::holds_alternative<event::MouseMoved>(event) ||
                        std::holds_alternative<event::KeyDown>(event) ||
                        std::holds_alternative<event::TypedCharacters>(event) ||
                        std::holds_alternative<event::ModifierStateChanged>(event);
  const auto level = frequent ? spdlog::level::trace : spdlog::level::info;

  auto window = windows.find(window_id);
  const auto* key_down = std::get_if<event::KeyDown>(&event);
  if (key_down != nullptr && !key_binding_disabled_windows.contains(window_id) &&
      window != windows.end() && window->second.focused_view) {
    // This borrow ends with the block, so it is released before the presenter is borrowed mutably
    // for the tree.
    auto reading = presenter->borrow();
    auto chain = reading->ancestors(*window->second.focused_view);
    auto handled =
        dispatch_keystroke(window_id, chain, key_down->keystroke, key_down->is_composing);
    // A failed dispatch is logged and the key goes on to the element tree as if no binding had
    // matched.
    if (!handled) {
      base::logger("vuvodo::core")
          ->error("error dispatching keystroke: {}", handled.error().to_string());
    } else if (*handled) {
      return true;
    }
  }

  // The mutable borrow lasts for this statement alone, which leaves the presenter free for the
  // borrows in the action loop.
  EventDispatchResult result =
      presenter->borrow_mut()->dispatch_event(std::move(event), root_view_id(window_id), *this);
  // Timers and cursor requests do not make an event count as handled.
  bool handled = !result.dispatched_actions.empty() || !result.views_to_notify.empty();

  schedule_timers(window_id, std::move(result.timers));
  for (EntityId view_id : result.views_to_notify) {
    notify_view_observers(window_id, view_id);
  }
  // Runs from the last raised to the first: raising One, then Two, carries out Two, then One.
  for (auto raised = result.dispatched_actions.rbegin(); raised != result.dispatched_actions.rend();
       ++raised) {
    // The chain is looked up again for each action, since the one before it may have changed the
    // view tree.
    auto chain = presenter->borrow()->ancestors(raised->view_id);
    std::visit(
        [&](auto& action) {
          using Raised = std::decay_t<decltype(action)>;
          if constexpr (std::is_same_v<Raised, TypedAction>) {
            dispatch_typed_action(window_id, chain, *action.action, level);
          } else {
            dispatch_action(window_id, chain, action.name, action.argument.as_ref(), level);
          }
        },
        raised->action);
  }
  // If the tree made neither request, the cursor stays as it is.
  if (const auto* set = std::get_if<SetCursor>(&result.cursor_request)) {
    platform->set_cursor_shape(set->cursor);
  } else if (std::holds_alternative<ResetCursor>(result.cursor_request)) {
    platform->set_cursor_shape(Cursor::Arrow);
  }
  return handled;
}

}  // namespace vuvodo
