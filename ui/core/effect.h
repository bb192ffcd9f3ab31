#pragma once

#include <string_view>
#include <variant>

#include "ui/common/any_box.h"
#include "ui/common/entity_id.h"

namespace vuvodo {
namespace effect {

// A value emitted by a view or model for its subscribers.
struct Event {
  EntityId emitter;
  AnyBox value;
};
struct ModelNotification {
  EntityId model_id;
};
// Only schedules the view's redraw: views have no observers.
struct ViewNotification {
  WindowId window_id;
  EntityId view_id;
};
struct Focus {
  WindowId window_id;
  EntityId view_id;
};
struct GlobalAction {
  std::string_view name;
  AnyBox argument;
};

}  // namespace effect

// One queued effect, handled by the flush that ends the outermost update.
using Effect = std::variant<effect::Event, effect::ModelNotification, effect::ViewNotification,
                            effect::Focus, effect::GlobalAction>;

}  // namespace vuvodo
