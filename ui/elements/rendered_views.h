#pragma once

#include <unordered_map>

#include "ui/common/entity_id.h"
#include "ui/elements/element.h"

namespace vuvodo {

// Every view's latest element tree in one window, by view id.
using RenderedViews = std::unordered_map<EntityId, ElementBox>;
// The view whose tree embedded each view during the last layout.
using ViewParents = std::unordered_map<EntityId, EntityId>;

}  // namespace vuvodo
