#pragma once

#include <unordered_set>

#include "ui/common/entity_id.h"

namespace vuvodo {

// The views of one window awaiting the next redraw.
struct WindowInvalidation {
  // To be rendered again.
  std::unordered_set<EntityId> updated;
  // Gone from the window; their element trees are forgotten.
  std::unordered_set<EntityId> removed;

  bool empty() const { return updated.empty() && removed.empty(); }
};

}  // namespace vuvodo
