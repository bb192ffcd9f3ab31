// Input on an editor element: hit testing, clicks, drags, the wheel, typed and dropped text,
// unbound modifier keys and the command inspector's hover.

#include <chrono>
#include <cmath>

#include "app/config/flag_states.h"
#include "app/editor/view/editor_element.h"
#include "app/editor/view/editor_scrolling.h"
#include "app/editor/view/editor_view.h"
#include "app/editor/view/pasted_text.h"
#include "base/shell_quote.h"
#include "ui/core/app_context.h"
#include "ui/elements/event_context.h"

namespace vorn::editor {

namespace {

using vuvodo::Vector2F;
using Kind = EditorActionKind;

constexpr std::chrono::milliseconds kHoverDelay{500};
// Measured from where the wait began, not from the last event, so slow drift adds up: two moves of
// 2 in one direction make 4 and count as movement.
constexpr float kHoverSlop = 3;

float distance(Vector2F a, Vector2F b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Reads both the layout and the paint state without checking them, so callers must have made sure
// of a painted frame, as dispatch_event does. The vertical position picks a row first, then the
// horizontal one picks a column among that row's glyphs.
HitPoint EditorElement::hit_test(Vector2F position, const EditorView& view,
                                 const vuvodo::AppContext& app) const {
  const EditorLayoutState& layout = *layout_state_;
  const EditorMetrics& metrics = layout.metrics;
  const Vector2F scroll = view.scroll_state()->scroll_position();
  // A pointer above or below the editor counts as being at its edge, so a drag that leaves the
  // bounds still selects up to a row near that edge.
  const float y = std::min(layout.size.y, std::max(position.y - paint_state_->bounds.min.y, 0.0f));
  // With a line height of 20 and a scroll of 3 rows, a pointer 50 below the top gives 2.5 + 3 =
  // 5.5, which is row 5.
  const double unclamped = std::floor(y / metrics.line_height + scroll.y);
  const std::uint32_t unclamped_row =
      unclamped > 0 ? static_cast<std::uint32_t>(std::min<double>(unclamped, UINT32_MAX)) : 0;
  const std::uint32_t row = std::min(layout.max_row, unclamped_row);
  // Shifts the pointer into the coordinates of the whole line: 25 from the left edge at a scroll
  // of 10 em widths of 8 is 105.
  const float x = metrics.em_width * scroll.x + (position.x - paint_state_->bounds.min.x);
  const auto row_end = [&] {
    base::Result<std::uint32_t> length = view.model(app).display_map(app).line_len(app, row);
    return length ? *length : 0;
  };
  const vuvodo::text_layout::Line* line = layout.line_for_row(row);
  if (x < 0) return {display_point(row, 0), true};
  // Past the end of a row, or on one that is not laid out, the point is the row's end. Its length
  // is looked up only in this case.
  if (line == nullptr || x >= line->width) return {display_point(row, row_end()), true};
  std::uint32_t column = 0;
  bool found = false;
  // Searches from the right for the last glyph that starts at or before x. With glyphs at 0, 8 and
  // 16, an x of 10 finds the one at 8. If none starts that far left, the column stays 0.
  for (auto run = line->runs.rbegin(); run != line->runs.rend() && !found; ++run) {
    for (auto glyph = run->glyphs.rbegin(); glyph != run->glyphs.rend(); ++glyph) {
      if (glyph->position.x <= x) {
        column = static_cast<std::uint32_t>(glyph->index);
        found = true;
        break;
      }
    }
  }
  // Below the last row the column still follows x, so a click there lands in the last row, but the
  // point is marked as beyond the text.
  return {display_point(row, column), unclamped_row > layout.max_row};
}

// The pointer is passed on unclamped, unlike in hit_test, so that how far it lies outside the
// bounds is still known when the scroll is worked out.
Vector2F EditorElement::drag_scroll_position(Vector2F pointer, const EditorView& view) const {
  return scrolling::drag(view.scroll_state()->scroll_position(), paint_state_->bounds, pointer,
                         layout_state_->metrics.line_height, layout_state_->scroll_limits());
}

bool EditorElement::mouse_down(const vuvodo::event::LeftMouseDown& down, const EditorView& view,
                               vuvodo::EventContext& cx, const vuvodo::AppContext& app) {
  if (!view.editable || !paint_state_->bounds.contains(down.position)) return false;
  const DisplayPoint point = hit_test(down.position, view, app).point;
  // A second or third click sends one action for the word or line and skips the actions of a
  // single click below.
  if (down.click_count == 2 || down.click_count == 3) {
    cx.dispatch_typed_action(
        EditorAction::at_point(down.click_count == 2 ? Kind::SelectWord : Kind::SelectLine, point));
    return true;
  }
  cx.dispatch_typed_action(EditorAction(Kind::Focus));
  cx.dispatch_typed_action(EditorAction(Kind::ClearParentSelections));
  if (down.shift) {
    // With shift held the existing selection is extended to the point; otherwise a new one begins,
    // and the cmd state travels with it.
    cx.dispatch_typed_action(
        EditorAction::select(SelectExtend{point, drag_scroll_position(down.position, view)}));
  } else {
    cx.dispatch_typed_action(EditorAction::select(SelectBegin{point, down.cmd}));
  }
  return true;
}

// A small state machine for the hover. Without a state, a move inside the bounds starts the wait;
// a pointer that rests on text until the deadline asks for the inspector; leaving the token hides
// it and starts a new wait. It returns true only for the event that asks to show the inspector, so
// other moves are left for others to handle.
bool EditorElement::mouse_moved(Vector2F position, const EditorView& view, vuvodo::EventContext& cx,
                                const vuvodo::AppContext& app) {
  return x_ray_mouse_state_->with([&](std::optional<CommandXRayMouseState>& state) {
    const auto hide_if_shown = [&] {
      if (state && state->phase == CommandXRayMouseState::Phase::Shown) {
        cx.dispatch_typed_action(EditorAction(Kind::HideXRay));
      }
    };
    const auto cancel_timer = [&] {
      if (state) cx.cancel_notify_after(state->timer);
    };
    const auto restart = [&](Vector2F at) {
      const auto [timer, deadline] = cx.notify_after(kHoverDelay, std::chrono::steady_clock::now());
      state =
          CommandXRayMouseState{at, deadline, timer, CommandXRayMouseState::Phase::Waiting, false};
    };
    // While the state is marked as cleared, small moves do nothing, so the inspector does not come
    // back under a resting pointer. A real move replaces the state, and with it the mark.
    if (state && state->cleared) {
      if (distance(position, state->position) < kHoverSlop) return false;
      hide_if_shown();
      cancel_timer();
      restart(position);
      return false;
    }
    // Handled before hit_test, which would map a position outside the bounds to a nearby point in
    // the text.
    if (!paint_state_->bounds.contains(position)) {
      if (!state) return false;
      hide_if_shown();
      cancel_timer();
      state.reset();
      return false;
    }
    const HitPoint hit = hit_test(position, view, app);
    if (!state) {
      restart(position);
      return false;
    }
    const bool still = distance(position, state->position) < kHoverSlop;
    if (state->phase == CommandXRayMouseState::Phase::Waiting) {
      // Time, stillness and text under the pointer are all required. A pointer resting past the
      // end of a row keeps waiting without asking for anything.
      if (std::chrono::steady_clock::now() >= state->deadline && still && !hit.beyond_text) {
        cx.dispatch_typed_action(EditorAction::at_point(Kind::TryToShowXRay, hit.point));
        cancel_timer();
        state->phase = CommandXRayMouseState::Phase::Shown;
        return true;
      }
      if (!still) restart(position);
      return false;
    }
    const auto& x_ray = view.command_x_ray();
    const std::optional<std::size_t> offset =
        hit.beyond_text ? std::nullopt : view.model(app).byte_offset_at_point(app, hit.point);
    // The range is half open: for a token at bytes 5 to 9, offset 8 is on it and offset 9 is not.
    // Without an inspector or an offset the pointer counts as off the token.
    const bool over_token =
        x_ray && offset && *offset >= x_ray->byte_range.first && *offset < x_ray->byte_range.second;
    // Moving along the token keeps the inspector open however far the pointer goes, and so does a
    // tiny move off its edge.
    if (over_token || still) return false;
    hide_if_shown();
    cancel_timer();
    restart(position);
    return false;
  });
}

bool EditorElement::dispatch_event(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx,
                                   const vuvodo::AppContext& app) {
  // Without a painted frame there is nothing to hit: the event is left to others.
  if (!layout_state_ || !paint_state_) return false;
  // An event of a frame drawn before the editor went: nobody to hand it to.
  const EditorView* found = editor_view(app);
  if (!found) return false;
  const EditorView& view = *found;
  // A position covered by something painted above this layer belongs to that element. Mouse moves
  // are let through, so mouse_moved goes on tracking the pointer even while the editor is covered.
  // Without a scene the test is skipped.
  if (std::optional<Vector2F> position = vuvodo::event::position(event);
      position && !std::holds_alternative<vuvodo::event::MouseMoved>(event) &&
      cx.scene() != nullptr && cx.scene()->is_covered(*position, paint_state_->layer)) {
    return false;
  }
  if (const auto* key = std::get_if<vuvodo::event::KeyDown>(&event)) {
    // Keys without ctrl or cmd are declined here; text reaches the editor through the
    // TypedCharacters branch below.
    if (!is_focused_in_window(app) || !(key->keystroke.ctrl || key->keystroke.cmd)) return false;
    cx.dispatch_typed_action(EditorAction::unhandled_modifier_key(key->keystroke.normalized()));
    return true;
  }
  if (const auto* wheel = std::get_if<vuvodo::event::ScrollWheel>(&event)) {
    // The wheel goes by where the pointer is and needs no focus, unlike keys and typed text.
    if (!paint_state_->bounds.contains(wheel->position)) return false;
    cx.dispatch_typed_action(EditorAction::scroll(
        scrolling::wheel(view.scroll_state()->scroll_position(), wheel->delta, wheel->precise,
                         layout_state_->metrics.em_width, layout_state_->metrics.line_height,
                         layout_state_->scroll_limits())));
    return true;
  }
  if (const auto* down = std::get_if<vuvodo::event::LeftMouseDown>(&event)) {
    if (down->click_count < 1 || down->click_count > 3) return false;
    return mouse_down(*down, view, cx, app);
  }
  if (const auto* middle = std::get_if<vuvodo::event::MiddleMouseDown>(&event)) {
    if (!paint_state_->bounds.contains(middle->position)) return false;
    cx.dispatch_typed_action(EditorAction::paste_primary_selection());
    return true;
  }
  // A pending selection marks a drag that began in the text. Release and drag events are tested
  // against it instead of the bounds, so a selection can be carried on and ended outside the
  // editor, and a drag that began elsewhere is ignored.
  const bool selecting = view.model(app).pending_selection().has_value();
  if (std::holds_alternative<vuvodo::event::LeftMouseUp>(event)) {
    if (!selecting) return false;
    cx.dispatch_typed_action(EditorAction::select(SelectEnd{}));
    return true;
  }
  if (const auto* drag = std::get_if<vuvodo::event::LeftMouseDragged>(&event)) {
    if (!selecting) return false;
    cx.dispatch_typed_action(EditorAction::select(SelectUpdate{
        hit_test(drag->position, view, app).point, drag_scroll_position(drag->position, view)}));
    return true;
  }
  if (const auto* moved = std::get_if<vuvodo::event::MouseMoved>(&event)) {
    if (!features::is_enabled(features::FeatureFlag::CommandXRay)) return false;
    // "Trigger Command Inspector on hover" off: only a click or a key opens the inspector.
    if (!view.settings().read()->xray_hover) return false;
    return mouse_moved(moved->position, view, cx, app);
  }
  if (const auto* typed = std::get_if<vuvodo::event::TypedCharacters>(&event)) {
    if (!is_focused_in_window(app)) return false;
    cx.dispatch_typed_action(EditorAction::user_insert(typed->chars));
    return true;
  }
  if (const auto* dropped = std::get_if<vuvodo::event::DragAndDropFiles>(&event)) {
    if (!is_focused_in_window(app)) return false;
    // Quoted as pasted files are, so that a file's name never becomes shell syntax.
    cx.dispatch_typed_action(
        EditorAction::user_insert(base::WordQuoting{view.file_names_shell}.words(dropped->paths)));
    return true;
  }
  return false;
}

}  // namespace vorn::editor
