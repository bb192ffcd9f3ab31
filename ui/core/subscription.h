#pragma once

#include <variant>

#include "base/unique_function.h"
#include "ui/common/entity_id.h"
#include "ui/common/type_id.h"

namespace vuvodo {

class MutableAppContext;

// A registered callback held by a model. `Payload` is what the callback is told about: the
// emitted event, or the id of the observed model.
template <typename Payload>
struct HeldByModel {
  EntityId model_id;
  base::UniqueFunction<void(AnyMut holder, Payload, MutableAppContext&, EntityId model_id)>
      callback;
};

// A registered callback held by a view.
template <typename Payload>
struct HeldByView {
  WindowId window_id;
  EntityId view_id;
  base::UniqueFunction<void(AnyMut holder, Payload, MutableAppContext&, WindowId, EntityId view_id)>
      callback;
};

// Runs for each event its emitter emits.
using Subscription = std::variant<HeldByModel<AnyRef>, HeldByView<AnyRef>>;
// Runs each time the observed model is notified.
using Observation = std::variant<HeldByModel<EntityId>, HeldByView<EntityId>>;

}  // namespace vuvodo
