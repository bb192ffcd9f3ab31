#include "ui/elements/dismiss.h"

#include "base/logging.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

void Dismiss::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  origin_ = ElementOrigin{origin, cx.z_index()};
  cx.scene().start_layer(std::nullopt);
  child().paint(origin, cx, app);
  cx.scene().stop_layer();
}

bool Dismiss::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                             const AppContext& app) {
  if (child().dispatch_event(event, cx, app)) return true;
  // Only a left press dismisses, and only one that nothing painted since covers. Before the
  // first paint there is no layer to compare against.
  const auto* press = std::get_if<event::LeftMouseDown>(&event);
  if (press == nullptr || !origin_) return false;
  if (cx.scene() != nullptr && cx.scene()->is_covered(press->position, origin_->z_index)) {
    return false;
  }
  if (!on_dismiss_) {
    base::logger("vuvodo::elements")->warn("Dismiss underlay was clicked but no handler was set!");
    return false;
  }
  on_dismiss_(cx);
  return true;
}

}  // namespace vuvodo
