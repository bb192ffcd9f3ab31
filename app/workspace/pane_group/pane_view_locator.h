#pragma once

#include "ui/common/entity_id.h"

namespace vorn::pane_group {

// A pane: the view of its pane group and its own view.
struct PaneViewLocator {
  vuvodo::EntityId pane_group_id;
  vuvodo::EntityId pane_id;
  friend bool operator==(const PaneViewLocator&, const PaneViewLocator&) = default;
};

}  // namespace vorn::pane_group
