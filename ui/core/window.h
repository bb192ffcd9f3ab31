#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "ui/core/any_view.h"
#include "ui/common/entity_id.h"
#include "ui/core/handles.h"
#include "ui/platform/window.h"

namespace vuvodo {

// The store's record of one window.
struct Window {
  std::unordered_map<EntityId, std::unique_ptr<AnyView>> views;
  // Strong, so the root lives as long as the record.
  std::optional<AnyViewHandle> root_view;
  // Not checked against `views`.
  std::optional<EntityId> focused_view;
  // Weak: the platform window's callbacks already hold the store.
  std::weak_ptr<platform::Window> platform_window;
};

}  // namespace vuvodo
