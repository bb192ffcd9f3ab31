/*
 * Turns raw mouse events into clicks, hover changes and cursor requests for one child. Paint
 * records where the child lies and which layers belong to it; event dispatch then tests positions
 * against that record, so an element that was never painted reacts to no position. The child sees
 * each event first, but its answer does not keep the callbacks here from running. Pressed and
 * hovered flags live in the shared mouse state, which is locked for single accesses and released
 * before a callback is called.
 */
#include "ui/elements/hoverable.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "base/fatal.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

void Hoverable::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  origin_ = ElementOrigin{origin, cx.z_index()};
  child().paint(origin, cx, app);
  // Read after the child has painted, so layers the child added count as its own and only later
  // ones can cover it. The index is capped at the largest uint16_t so that the cast cannot wrap.
  top_layer_index_ = static_cast<uint16_t>(
      std::min<size_t>(cx.scene().layers().size() - 1, std::numeric_limits<uint16_t>::max()));
}

bool Hoverable::is_inside(Vector2F position, const EventContext& cx) const {
  // A hoverable laid out but not painted this frame (scrolled out of a clip) is nowhere.
  auto size = child().size();
  if (!origin_ || !size || cx.scene() == nullptr) return false;
  auto visible = cx.scene()->visible_rect(*origin_, *size);
  return visible && visible->contains(position);
}

bool Hoverable::is_covered(Vector2F position, const EventContext& cx) const {
  return cx.scene() != nullptr && top_layer_index_ &&
         cx.scene()->is_covered(position, *top_layer_index_);
}

bool Hoverable::click(const ClickCallback& callback, Vector2F position, EventContext& cx,
                      const AppContext& app) {
  // The callback comes first, so the notification follows whatever it changed.
  callback(cx, app, position);
  cx.notify();
  return true;
}

bool Hoverable::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                               const AppContext& app) {
  bool child_handled = child().dispatch_event(event, cx, app);
  if (disabled_) return child_handled;
  return std::visit(
      [&](const auto& e) -> bool {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, event::LeftMouseDown>) {
          if (is_covered(e.position, cx)) return child_handled;
          if (!is_inside(e.position, cx)) return false;
          // A second press fires at once and does not set is_clicked, so the release after it
          // brings no extra click. A third press has count 3 and starts an ordinary click again.
          if (on_double_click_ && e.click_count == 2) {
            return click(on_double_click_, e.position, cx, app);
          }
          if (!on_click_) return false;
          mouse_state_.lock()->is_clicked = true;
          cx.notify();
          return true;
        } else if constexpr (std::is_same_v<E, event::LeftMouseUp>) {
          // Cleared wherever the release happens: a press inside that is let go outside must not
          // leave a click waiting for some later release.
          bool was_clicked = std::exchange(mouse_state_.lock()->is_clicked, false);
          if (!was_clicked) return child_handled;
          if (on_click_ && is_inside(e.position, cx)) {
            return click(on_click_, e.position, cx, app);
          }
          return child_handled;
        } else if constexpr (std::is_same_v<E, event::MiddleMouseDown> ||
                             std::is_same_v<E, event::RightMouseDown>) {
          if (is_covered(e.position, cx)) return child_handled;
          const ClickCallback& callback =
              std::is_same_v<E, event::MiddleMouseDown> ? on_middle_click_ : on_right_click_;
          if (callback && is_inside(e.position, cx)) return click(callback, e.position, cx, app);
          return false;
        } else if constexpr (std::is_same_v<E, event::MouseMoved>) {
          return handle_mouse_moved(e.position, cx, app);
        } else {
          return child_handled;
        }
      },
      event);
}

bool Hoverable::handle_mouse_moved(Vector2F position, EventContext& cx, const AppContext& app) {
  // With a delay, the first move inside starts a timer and later moves are ignored until its
  // deadline. With 300 ms, moves at 0 and 100 ms change nothing and one at 300 ms sets the hover.
  if (!hover_in_delay_) return handle_mouse_moved_no_delay(position, cx, app);
  bool inside = is_inside(position, cx);
  auto pending = mouse_state_.lock()->pending_hover;
  if (inside && pending) {
    if (std::chrono::steady_clock::now() >= pending->second) {
      // pending_hover stays set here, so further moves inside take this branch again instead of
      // starting a new timer.
      return handle_mouse_moved_no_delay(position, cx, app);
    }
    return false;
  }
  if (inside) {
    auto timer = cx.notify_after(*hover_in_delay_, std::chrono::steady_clock::now());
    mouse_state_.lock()->pending_hover = timer;
    return false;
  }
  if (pending) {
    // Leaving cancels the timer, and the reset makes the next entry wait the full delay again.
    cx.cancel_notify_after(pending->first);
    mouse_state_.lock()->pending_hover.reset();
  }
  return handle_mouse_moved_no_delay(position, cx, app);
}

bool Hoverable::handle_mouse_moved_no_delay(Vector2F position, EventContext& cx,
                                            const AppContext& app) {
  bool inside = is_inside(position, cx);
  bool was_hovered = std::exchange(mouse_state_.lock()->is_hovered, inside);
  // The callback runs only when the pointer enters or leaves, not on each move within.
  if (was_hovered != inside) {
    if (on_hover_) on_hover_(inside, cx, app, position);
    cx.notify();
  }
  if (cursor_) {
    if (inside) {
      // is_inside() is false without an origin, so this guards the dereference below and should
      // not trigger.
      if (!origin_) base::fatal("z-index should be set at event dispatch");
      // Requested on each move, with the depth, so that overlapping hoverables can be ranked.
      cx.set_cursor(*cursor_, origin_->z_index);
    } else {
      cx.reset_cursor();
    }
  }
  return inside;
}

}  // namespace vuvodo
