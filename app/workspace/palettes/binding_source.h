#pragma once

#include <optional>
#include <utility>

#include "ui/common/entity_id.h"

namespace vorn::command_palette {

// The window and the view whose bindings the command palette lists, written by the workspace
// just before the palette opens; every change reloads the list.
struct BindingSource {
  using Event = int;
  std::optional<std::pair<vuvodo::WindowId, vuvodo::EntityId>> source_view;
};

}  // namespace vorn::command_palette
