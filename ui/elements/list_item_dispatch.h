#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/elements/element.h"
#include "ui/elements/event_context.h"

namespace vuvodo {

// Routes an event to the items a scrolled list has built: a move reaches every item, a press,
// release or drag only the items under it in the list's visible part, and a wheel over the
// list goes to `scroll` (which says whether it scrolled). Nothing reaches a list covered by a
// later layer at the event's place.
bool dispatch_to_list_items(const DispatchedEvent& event, EventContext& cx, const AppContext& app,
                            std::vector<ElementBox>& items, const ElementOrigin& origin,
                            Vector2F size, uint16_t top_layer_index,
                            const std::function<bool(const event::ScrollWheel&)>& scroll);

}  // namespace vuvodo
