/*
 * Offers each event to the child first and runs a callback of its own only if the child left the
 * event unhandled. Painting must come before mouse events, since it records the origin and the
 * topmost layer that the hit tests rely on. Mouse events then pass a coverage test, except for
 * plain movement, and a visibility test against the child's area; key presses skip both.
 */
#include "ui/elements/event_handler.h"

#include <algorithm>

#include "base/fatal.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {
namespace {

// Marks a slot as running for the length of one call; a nested call of the same slot would
// run a callback inside itself, which no owner expects.
template <typename Slot, typename... Args>
void call_guarded(Slot& slot, Args&&... args) {
  // The flag belongs to one slot, so a callback may still cause a different slot to run.
  if (slot.running) base::fatal("EventHandler callback entered again while it was running");
  slot.running = true;
  slot.callback(std::forward<Args>(args)...);
  slot.running = false;
}

}  // namespace

void EventHandler::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  origin_ = ElementOrigin{origin, cx.z_index()};
  if (records_keystrokes_ && on_keydown_.callback) cx.scene().capture_keystrokes();
  child().paint(origin, cx, app);
  // Read after the child has painted, so layers the child opened count as part of this element. If
  // the child's last layer is 4, only layers from 5 up can cover it.
  top_layer_index_ =
      static_cast<uint16_t>(std::min<size_t>(cx.scene().layers().size() - 1, UINT16_MAX));
}

bool EventHandler::dispatch_callback(MouseSlot& slot, EventContext& cx, Vector2F position,
                                     const AppContext& app) {
  // An empty slot answers false, which lets the caller try a fallback slot or leave the event
  // unhandled.
  if (!slot.callback || cx.scene() == nullptr) return false;
  auto size = child().size();
  if (!size) base::fatal("EventHandler child should have a size at time of dispatch");
  auto visible = cx.scene()->visible_rect(*origin_, *size);
  if (!visible || !visible->contains(position)) return false;
  call_guarded(slot, cx, app, position);
  // The callback returns nothing, so running it always counts as handling the event.
  return true;
}

bool EventHandler::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                                  const AppContext& app) {
  if (child().dispatch_event(event, cx, app)) return true;
  if (const auto* key = std::get_if<event::KeyDown>(&event)) {
    if (!on_keydown_.callback) return false;
    call_guarded(on_keydown_, cx, app, key->keystroke);
    return true;
  }
  auto position = event::position(event);
  // Events without a position cannot be hit-tested and end here.
  if (!position) return false;
  if (!origin_ || !top_layer_index_) {
    base::fatal("EventHandler received a mouse event before it was painted");
  }
  // Movement skips the coverage test, so the move callbacks run even beneath something painted
  // later. Drags do not count as movement here and are stopped by a cover.
  bool is_movement = std::holds_alternative<event::MouseMoved>(event);
  if (!is_movement && cx.scene() != nullptr &&
      cx.scene()->is_covered(*position, *top_layer_index_)) {
    return false;
  }
  return std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, event::LeftMouseDown>) {
          return dispatch_callback(on_left_mouse_down_, cx, *position, app);
        } else if constexpr (std::is_same_v<E, event::LeftMouseUp>) {
          return dispatch_callback(on_left_mouse_up_, cx, *position, app);
        } else if constexpr (std::is_same_v<E, event::MiddleMouseDown>) {
          return dispatch_callback(on_middle_mouse_down_, cx, *position, app);
        } else if constexpr (std::is_same_v<E, event::RightMouseDown>) {
          return dispatch_callback(on_right_mouse_down_, cx, *position, app);
        } else if constexpr (std::is_same_v<E, event::LeftMouseDragged>) {
          // Both calls test the same position, so the move callback gets the drag only when no
          // drag callback is set.
          return dispatch_callback(on_left_mouse_dragged_, cx, *position, app) ||
                 dispatch_callback(on_mouse_moved_, cx, *position, app);
        } else if constexpr (std::is_same_v<E, event::MouseMoved>) {
          // In the same way, the mouse-over callback runs only when no move callback is set.
          return dispatch_callback(on_mouse_moved_, cx, *position, app) ||
                 dispatch_callback(on_mouse_over_, cx, *position, app);
        } else {
          return false;
        }
      },
      event);
}

}  // namespace vuvodo
