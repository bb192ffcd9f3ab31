#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/last_user_action.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

void MutableAppContext::start_element_timer(TimerId timer_id, WindowId window_id,
                                            const TimerRequest& request) {
  auto cell = weak_self.lock();
  if (!cell) {
    base::fatal("weak ref to app should be defined");
  }
  std::weak_ptr<RefCell<MutableAppContext>> weak_store = cell;
  EntityId view_id = request.view_id;
  // A timer stored under the same id is dropped, which cancels it.
  timers.insert_or_assign(
      timer_id,
      std::make_unique<MainThreadTimer>(
          foreground->dispatcher(), request.deadline, [weak_store, timer_id, window_id, view_id] {
            auto cell = weak_store.lock();
            if (!cell) {
              return;
            }
            auto store = cell->borrow_mut();
            auto timer = store->timers.extract(timer_id);
            if (timer.empty()) {
              return;
            }
            base::logger("vuvodo::core")
                ->info("notifying view observers and updating windows for timer id {}", timer_id);
            store->notify_view_observers(window_id, view_id);
            store->update_windows();
          }));
}

bool MutableAppContext::handle_window_event(Event event, WindowId window_id,
                                            const std::shared_ptr<RefCell<Presenter>>& presenter) {
  event_munger(event);

  // Activity is recorded before the bindings, so keys they consume count too.
  auto level = spdlog::level::trace;
  if (!std::holds_alternative<event::MouseMoved>(event)) {
    record_user_action_now();
    level = spdlog::level::info;
  }

  auto window = windows.find(window_id);
  const auto* key_down = std::get_if<event::KeyDown>(&event);
  if (key_down != nullptr && !key_binding_disabled_windows.contains(window_id) &&
      window != windows.end() && window->second.focused_view) {
    auto reading = presenter->borrow();
    auto chain = reading->ancestors(*window->second.focused_view);
    auto handled =
        dispatch_keystroke(window_id, chain, key_down->keystroke, key_down->is_composing);
    if (!handled) {
      base::logger("vuvodo::core")
          ->error("error dispatching keystroke: {}", handled.error().to_string());
    } else if (*handled) {
      return true;
    }
  }

  EventDispatchResult result = presenter->borrow_mut()->dispatch_event(std::move(event), *this);
  bool handled = !result.actions.empty() || !result.views_to_notify.empty();

  for (const auto& [timer_id, request] : result.timer_requests) {
    start_element_timer(timer_id, window_id, request);
  }
  for (TimerId timer_id : result.cancelled_timers) {
    timers.erase(timer_id);
  }
  for (EntityId view_id : result.views_to_notify) {
    notify_view_observers(window_id, view_id);
  }
  for (auto raised = result.actions.rbegin(); raised != result.actions.rend(); ++raised) {
    std::visit(
        [&](auto& action) {
          auto chain = presenter->borrow()->ancestors(action.view_id);
          using Raised = std::decay_t<decltype(action)>;
          if constexpr (std::is_same_v<Raised, TypedActionRaised>) {
            dispatch_typed_action(window_id, chain, *action.action, level);
          } else {
            dispatch_action(window_id, chain, action.name, action.argument.as_ref(), level);
          }
        },
        *raised);
  }
  if (const auto* set = std::get_if<SetCursor>(&result.cursor)) {
    platform->set_cursor_shape(set->cursor);
  } else if (std::holds_alternative<ResetCursor>(result.cursor)) {
    platform->set_cursor_shape(Cursor::Arrow);
  }
  return handled;
}

}  // namespace vuvodo
