/*
 * Visits the event variant and routes by its concrete type. Moves skip the position checks, wheel
 * events are tested against the list's whole rectangle, and button events against its visible
 * part. The origin, size and top layer must come from the list's last paint. Other event types,
 * and any event without a scene, are reported as unhandled.
 */
#include "ui/elements/list_item_dispatch.h"

#include <type_traits>
#include <variant>

namespace vuvodo {

bool dispatch_to_list_items(const DispatchedEvent& event, EventContext& cx, const AppContext& app,
                            std::vector<ElementBox>& items, const ElementOrigin& origin,
                            Vector2F size, uint16_t top_layer_index,
                            const std::function<bool(const event::ScrollWheel&)>& scroll) {
  if (cx.scene() == nullptr) return false;
  const Scene& scene = *cx.scene();
  return std::visit(
      [&](const auto& e) -> bool {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, event::MouseMoved>) {
          bool handled = false;
          // The call stands left of the ||, so later items still get the move after one has
          // handled it, including an item the pointer has just left.
          for (auto& item : items) handled = item->dispatch_event(event, cx, app) || handled;
          return handled;
        } else if constexpr (std::is_same_v<E, event::ScrollWheel>) {
          if (scene.is_covered(e.position, top_layer_index)) return false;
          if (!RectF::from_origin_and_size(origin.position, size).contains(e.position)) {
            return false;
          }
          return scroll(e);
        } else if constexpr (std::is_same_v<E, event::LeftMouseDown> ||
                             std::is_same_v<E, event::LeftMouseUp> ||
                             std::is_same_v<E, event::LeftMouseDragged>) {
          if (scene.is_covered(e.position, top_layer_index)) return false;
          auto visible = scene.visible_rect(origin, size);
          if (!visible) return false;
          bool handled = false;
          for (auto& item : items) {
            auto bounds = item->bounds();
            if (!bounds) continue;
            // Clipping to the visible part keeps a partly scrolled-out item from taking a press
            // outside the list.
            if (bounds->intersection(*visible).contains(e.position)) {
              handled = item->dispatch_event(event, cx, app) || handled;
            }
          }
          return handled;
        } else {
          return false;
        }
      },
      event);
}

}  // namespace vuvodo
