#include <utility>

#include "base/logging.h"
#include "ui/core/last_user_action.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

bool MutableAppContext::handle_window_event(Event event, WindowId window_id,
                                            const std::shared_ptr<RefCell<Presenter>>& presenter) {
  event_munger(event);
  if (!std::holds_alternative<event::MouseMoved>(event)) {
    record_user_action_now();
  }
  (void)window_id;
  (void)presenter;
  return false;
}

}  // namespace vuvodo
