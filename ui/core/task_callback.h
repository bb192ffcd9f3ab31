#pragma once

#include <cstdint>
#include <memory>
#include <variant>

#include "base/unique_function.h"
#include "ui/common/any_box.h"
#include "ui/common/entity_id.h"
#include "ui/common/type_id.h"
#include "ui/core/any_view.h"

namespace vuvodo {

class MutableAppContext;

// Given out by the store's counter to every task it starts, of any kind.
using TaskId = uint64_t;

// The continuation of one spawned task, kept by the store under its task id until the output
// arrives or the stream ends. Each callback checks the types it was registered with.
namespace task_callback {

struct OnModelFromFuture {
  EntityId model_id;
  base::UniqueFunction<void(AnyMut model, AnyBox output, MutableAppContext&, EntityId)> callback;
};

struct OnViewFromFuture {
  WindowId window_id;
  EntityId view_id;
  base::UniqueFunction<void(AnyView& view, AnyBox output, MutableAppContext&, WindowId, EntityId)>
      callback;
};

struct OnViewFromStream {
  WindowId window_id;
  EntityId view_id;
  // The relay that polls the stream: the record owns it, so a record dropped with its view
  // frees the stream at once, whether or not the stream ever gives another item.
  std::shared_ptr<void> relay;
  // True asks for the stream to end after this item.
  base::UniqueFunction<bool(AnyView& view, AnyBox item, MutableAppContext&, WindowId, EntityId)>
      on_item;
  base::UniqueFunction<void(AnyView& view, MutableAppContext&, WindowId, EntityId)> on_done;
};

}  // namespace task_callback

using TaskCallback = std::variant<task_callback::OnModelFromFuture, task_callback::OnViewFromFuture,
                                  task_callback::OnViewFromStream>;

}  // namespace vuvodo
