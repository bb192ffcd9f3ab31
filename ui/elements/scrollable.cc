/*
 * Puts a scrollbar beside a child that owns its scroll position. Layout reserves the strip,
 * `after_layout` turns the child's scroll data into fractions, and paint places the thumb from
 * them. Events are read against that last painted geometry and end in `scroll_lines` on the child,
 * so the thumb itself moves only with the next frame. The drag and the hover live in the shared
 * `ScrollState`, which outlasts this element.
 */
#include "ui/elements/scrollable.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "base/fatal.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

namespace {

// The thumb never gets shorter than this many pixels while the content overflows.
constexpr float kMinThumbHeight = 20;

}  // namespace

Vector2F Scrollable::layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) {
  float strip = strip_width();
  // The strip comes off both bounds and stops at zero, so the child is not offered a negative
  // width. With a bar of 8.5 the strip is 13.5, which leaves the child 86.5 of 100 pixels.
  SizeConstraint child_constraint{{std::max(constraint.min.x - strip, 0.0f), constraint.min.y},
                                  {std::max(constraint.max.x - strip, 0.0f), constraint.max.y}};
  Vector2F child_size = child_->layout(child_constraint, cx, app);
  return *(size_ = Vector2F{child_size.x + strip, child_size.y});
}

void Scrollable::after_layout(AfterLayoutContext& cx, const AppContext& app) {
  child_->after_layout(cx, app);
  auto data = child_->scroll_data();
  if (!data) base::fatal("Must set scroll data if using scrollable");
  float height = size_ ? size_->y : 0;
  pixels_per_unit_ = data->pixels_per_unit;
  total_units_ = data->total_units;
  // Empty content shows whole, and has no position to divide out.
  float visible_share = data->total_units > 0 ? data->visible_units / data->total_units : 1;
  // With 5 of 1000 units visible in 200 pixels the share is 0.005, and the minimum raises it to 20
  // / 200 = 0.1. The cap at 1 covers a height below the minimum: 20 / 15 becomes 1, which means no
  // thumb.
  thumb_fraction_ = std::max(visible_share, std::min(kMinThumbHeight / height, 1.0f));
  top_ = data->pixels_per_unit > 0 ? data->scroll_start / data->pixels_per_unit : 0;
  // Units still below the view; with `top_` it tells how far scrolling can go either way.
  remaining_ = data->total_units - data->visible_units - *top_;
  // Content that fits exactly gives 0 / 0 here. Its thumb fraction is then 1, so paint returns
  // before using the result.
  scroll_fraction_ = *top_ / (*remaining_ + *top_);
}

void Scrollable::paint(Vector2F origin, PaintContext& cx, const AppContext& app) {
  if (!size_) base::fatal("Scrollable should be laid out before paint");
  origin_ = ElementOrigin{origin, cx.z_index()};
  child_->paint(origin, cx, app);
  // Taken after the child has painted, so the child's own layers do not count as covering it; only
  // layers above this one do.
  child_top_layer_ = static_cast<uint16_t>(
      std::min<size_t>(cx.scene().layers().size() - 1, std::numeric_limits<uint16_t>::max()));
  float child_width = child_->size() ? child_->size()->x : 0;
  float height = size_->y;
  auto& track = cx.scene().draw_rect(
      RectF::from_origin_and_size({origin.x + child_width, origin.y}, {strip_width(), height}));
  track.background = fills_.track;
  if (!thumb_fraction_ || *thumb_fraction_ >= 1) {
    // An empty rectangle rather than none: events are still processed, but no point falls in the
    // thumb or its column.
    thumb_ = RectF{};
    return;
  }
  float thumb_height = *thumb_fraction_ * height;
  // The thumb travels over the height it does not fill: 20 pixels in 200 start at 180 when the
  // fraction is 1.
  Vector2F thumb_origin{origin.x + child_width + kThumbLeftInset,
                        origin.y + (height - thumb_height) * scroll_fraction_.value_or(0)};
  thumb_ = RectF::from_origin_and_size(thumb_origin, {scrollbar_width_, thumb_height});
  auto& thumb = cx.scene().draw_rect(*thumb_);
  thumb.background = state_->thumb_hovered() ? fills_.thumb_hovered : fills_.thumb;
  thumb.corner_radius = CornerRadius::percentage(50);
}

bool Scrollable::is_covered(Vector2F point, const EventContext& cx) const {
  return cx.scene() != nullptr && child_top_layer_ &&
         cx.scene()->is_covered(point, *child_top_layer_);
}

bool Scrollable::dispatch_event(const DispatchedEvent& event, EventContext& cx,
                                const AppContext& app) {
  // The child sees the event first, and its answer is passed on wherever the scrollbar has no use
  // for the event.
  bool child_handled = child_->dispatch_event(event, cx, app);
  // Before the first layout and paint there is no thumb to act on.
  if (!origin_ || !size_ || !thumb_ || !child_top_layer_ || !thumb_fraction_) {
    return child_handled;
  }
  RectF bounds = RectF::from_origin_and_size(origin_->position, *size_);
  return std::visit(
      [&](const auto& e) -> bool {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, event::ScrollWheel>) {
          if (!child_->should_handle_scroll_wheel() || !bounds.contains(e.position) ||
              is_covered(e.position, cx)) {
            return child_handled;
          }
          // Lines times line height, without regard to the visible share: three lines of 20 move
          // 60. Content that fits skips both branches, yet the event still counts as handled.
          if (*thumb_fraction_ < 1 && !e.precise && wheel_line_height_) {
            child_->scroll_lines(e.delta.y * *wheel_line_height_, cx);
          } else if (*thumb_fraction_ < 1) {
            auto data = child_->scroll_data();
            // Scaled as a thumb movement is: with 400 of 1000 pixels visible, a delta of 10
            // becomes 10 / 0.4 = 25.
            float visible_fraction = data->visible_units / data->total_units;
            child_->scroll_lines(e.delta.y / *pixels_per_unit_ / visible_fraction, cx);
          }
          return true;
        } else if constexpr (std::is_same_v<E, event::LeftMouseDown>) {
          if (is_covered(e.position, cx)) return child_handled;
          if (thumb_->contains(e.position)) {
            // The press only notes where the drag starts; the child moves with the drag events.
            state_->set_drag_position(e.position.y);
            return true;
          }
          bool in_column = e.position.x >= thumb_->min.x && e.position.x < thumb_->max.x;
          bool in_height = e.position.y >= bounds.min.y && e.position.y <= bounds.max.y;
          if (in_column && in_height) {
            // A press on the track acts as if the thumb's middle had been dragged to the pointer.
            jump_to_position(thumb_->min.y + (thumb_->max.y - thumb_->min.y) * 0.5f, e.position.y,
                             cx);
            return true;
          }
          return child_handled;
        } else if constexpr (std::is_same_v<E, event::LeftMouseUp>) {
          // No position check, so a release outside the strip ends the drag too.
          if (!state_->drag_position()) return child_handled;
          state_->set_drag_position(std::nullopt);
          return true;
        } else if constexpr (std::is_same_v<E, event::LeftMouseDragged>) {
          auto previous = state_->drag_position();
          if (!previous) return child_handled;
          // Stored before the jump, so each drag event scrolls only by the distance since the
          // previous one.
          state_->set_drag_position(e.position.y);
          jump_to_position(*previous, e.position.y, cx);
          return true;
        } else if constexpr (std::is_same_v<E, event::MouseMoved>) {
          // The hover is frozen during a drag, so the thumb keeps its fill when the pointer slips
          // off it.
          if (state_->drag_position()) return child_handled;
          bool hovered = thumb_->contains(e.position) && !is_covered(e.position, cx);
          // Notifying only on a change avoids a repaint for every mouse move.
          if (hovered != state_->thumb_hovered()) {
            state_->set_thumb_hovered(hovered);
            cx.notify();
          }
          return child_handled || hovered;
        } else {
          return child_handled;
        }
      },
      event);
}

void Scrollable::jump_to_position(float from_y, float to_y, EventContext& cx) {
  if (!top_ || !remaining_ || !total_units_ || !pixels_per_unit_) return;
  // Nothing is sent to the child when it already stands at the end it would move towards.
  if ((to_y > from_y && *remaining_ <= 0) || (to_y < from_y && *top_ <= 0)) return;
  float visible_fraction = (*total_units_ - *top_ - *remaining_) / *total_units_;
  // Moving down gives a negative delta, towards the content's end. With 5 of 20 rows of 20 pixels
  // visible, 10 pixels down is -10 / 20 / 0.25 = -2 rows.
  child_->scroll_lines((from_y - to_y) / *pixels_per_unit_ / visible_fraction, cx);
}

}  // namespace vuvodo
