#pragma once

#include <memory>
#include <optional>

#include "ui/common/entity_id.h"
#include "ui/core/ref_counts.h"

namespace vuvodo {

// One strong count on a view or model: copying clones the count, moving transfers it, destroying
// releases it. Once the store (and with it the record) is gone, every operation is a no-op.
class CountedRef {
 public:
  // Takes a new count on the entity. A view has a window id; a model has none.
  CountedRef(std::optional<WindowId> window_id, EntityId id,
             const std::shared_ptr<RefCounts>& ref_counts);

  CountedRef(const CountedRef& other);
  CountedRef& operator=(const CountedRef& other);
  CountedRef(CountedRef&& other) noexcept;
  CountedRef& operator=(CountedRef&& other) noexcept;
  ~CountedRef();

  EntityId id() const { return id_; }
  // Only meaningful for views.
  WindowId window_id() const { return window_id_.value_or(WindowId{}); }

 private:
  void release();

  std::optional<WindowId> window_id_;
  EntityId id_;
  std::weak_ptr<RefCounts> ref_counts_;
};

}  // namespace vuvodo
