/*
 * Carries an event into a view's tree and gathers the requests its elements make, crediting each
 * to the view on top of the stack. Requests only accumulate here until the result is taken.
 */
#include "ui/elements/event_context.h"

#include "base/fatal.h"
#include "ui/elements/lend_tree.h"

namespace vuvodo {

bool EventContext::dispatch_event_on_view(EntityId view_id, const DispatchedEvent& event,
                                          const AppContext& app) {
  // Stays false when there is no tree to lend.
  bool handled = false;
  view_stack_.push_back(view_id);
  lend_tree(rendered_views_, view_id,
            [&](Element& tree) { handled = tree.dispatch_event(event, *this, app); });
  view_stack_.pop_back();
  return handled;
}

EntityId EventContext::current_view(const char* message) const {
  if (view_stack_.empty()) {
    base::fatal(message);
  }
  return view_stack_.back();
}

void EventContext::notify() {
  result_.views_to_notify.insert(current_view("current view id should be defined for notify"));
}

std::pair<TimerId, base::Deadline> EventContext::notify_after(std::chrono::nanoseconds delay,
                                                              base::Deadline now) {
  return result_.timers.notify_after(current_view("last view id should be defined"), delay, now);
}

void EventContext::set_cursor(Cursor cursor, uint16_t z_index) {
  // Only a strictly higher layer holds its cursor: after requests at layers 3, 2 and 3, the third
  // wins.
  if (const auto* held = std::get_if<SetCursor>(&result_.cursor_request);
      held != nullptr && held->z_index > z_index) {
    return;
  }
  result_.cursor_request = SetCursor{cursor, z_index};
}

void EventContext::reset_cursor() {
  // A reset fills an empty request only, and a later set_cursor still replaces it.
  if (std::holds_alternative<std::monostate>(result_.cursor_request)) {
    result_.cursor_request = ResetCursor{};
  }
}

}  // namespace vuvodo
