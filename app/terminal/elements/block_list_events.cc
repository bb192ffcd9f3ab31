/*
 * Translates window events into terminal actions for the view. An event first passes a check for
 * elements lying on top, then pointer events are offered to the element's children, and what they
 * don't consume reaches handle_own. There, positions become list points and blocks, looked up in
 * the locked model. The handler changes none of the element's fields: it only dispatches actions,
 * and their effect shows in a later frame's element. The return value tells the caller whether the
 * event was consumed.
 */
#include <cmath>

#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/elements/control_characters.h"
#include "app/terminal/elements/mouse_side.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/model/input/key_encoding.h"
#include "base/fatal.h"
#include "ui/elements/event_context.h"

namespace vorn::terminal {
namespace {

using vuvodo::Vector2F;
namespace ev = vuvodo::event;

// Other kinds, such as the wheel and right clicks, skip the children, so a right click on a hover
// button is treated as one on the list below it.
bool goes_to_children(const vuvodo::DispatchedEvent& event) {
  return std::holds_alternative<ev::LeftMouseDown>(event) ||
         std::holds_alternative<ev::LeftMouseUp>(event) ||
         std::holds_alternative<ev::LeftMouseDragged>(event) ||
         std::holds_alternative<ev::MouseMoved>(event);
}

SelectionType selection_type_for(uint32_t click_count) {
  if (click_count <= 1) return SelectionType::Simple;
  return click_count == 2 ? SelectionType::Semantic : SelectionType::Lines;
}

// Lines per drag event while the pointer is beyond the top edge (positive) or within 10 pixels
// of the bottom edge (negative).
float autoscroll_delta(float y, float top, float bottom) {
  // The base of the power is positive in both branches, so the fractional exponent can't give NaN.
  // Four pixels above the top give 8 / 100 = 0.08 lines; with the bottom at 160, y = 159 gives -27
  // / 100 = -0.27.
  if (y < top) return std::pow(top - y, 1.5f) / 100;
  if (y > bottom - 10) return -std::pow(y - (bottom - 10), 1.5f) / 100;
  return 0;
}

template <typename A>
void dispatch(vuvodo::EventContext& cx, A action) {
  cx.dispatch_typed_action(TerminalAction{std::move(action)});
}

}  // namespace

// Returns false for ordinary text so that the key event stays unconsumed; such text is handled as
// a TypedCharacters event instead.
bool BlockListElement::key_down(bool is_focused, std::string_view chars, vuvodo::EventContext& cx) {
  if (!is_focused || chars.empty() || !is_control_text(chars)) return false;
  dispatch(cx, terminal_action::KeyDown{std::string(chars)});
  return true;
}

bool BlockListElement::dispatch_event(const vuvodo::DispatchedEvent& event,
                                      vuvodo::EventContext& cx, const vuvodo::AppContext& app) {
  if (ev::is_coverable(event)) {
    // Coverable events need the z-index from an earlier frame, so dispatching one to an element
    // that never went through a frame is fatal.
    if (!z_index_) base::fatal("Z-index should exist.");
    auto position = ev::position(event);
    if (position && cx.scene() && cx.scene()->is_covered(*position, *z_index_)) return false;
  }
  bool label_handled = false;
  if (goes_to_children(event) && dispatch_to_children(event, cx, app, label_handled)) {
    return true;
  }
  // handle_own stands first on purpose of order: with the operands swapped, a label that handled
  // the event would keep the list from seeing it.
  return handle_own(event, cx) || label_handled;
}

bool BlockListElement::dispatch_to_children(const vuvodo::DispatchedEvent& event,
                                            vuvodo::EventContext& cx, const vuvodo::AppContext& app,
                                            bool& label_handled) {
  for (auto* button : {&overflow_button_, &add_workflow_button_}) {
    // A button without an origin has no place on screen yet and can't be hit.
    if (*button && (**button)->origin() && (**button)->dispatch_event(event, cx, app)) {
      return true;
    }
  }
  for (auto& [index, indicator] : bookmark_indicators_) {
    if (indicator->dispatch_event(event, cx, app)) return true;
  }
  for (auto& [index, label] : block_labels_) {
    // The dispatch comes before the || so that each label gets the event even after an earlier one
    // handled it. Labels report through the flag and don't end the search.
    label_handled = label->dispatch_event(event, cx, app) || label_handled;
  }
  for (auto& [id, banner] : inline_banners_) {
    if (banner->origin() && banner->dispatch_event(event, cx, app)) return true;
  }
  return false;
}

bool BlockListElement::handle_own(const vuvodo::DispatchedEvent& event, vuvodo::EventContext& cx) {
  using namespace terminal_action;
  if (const auto* key = std::get_if<ev::KeyDown>(&event)) {
    // Tested before composition and key encoding, so neither can turn a focused Ctrl-D into
    // something else.
    if (key->keystroke.normalized() == "ctrl-d") {
      if (!is_focused_) return false;
      dispatch(cx, CtrlD{});
      return true;
    }
    if (key->is_composing) return false;
    // A running program reads its keys encoded as on the alternate screen.
    if (is_focused_) {
      const KeyModifiers mods{key->keystroke.ctrl, key->keystroke.alt, key->keystroke.shift,
                              key->keystroke.meta};
      // Keys with an encoding for the grid's current mode are sent as those bytes; the rest fall
      // through to key_down with their plain characters.
      if (auto bytes = keystroke_to_program_bytes(key->keystroke.key, mods,
                                                  model_->lock()->input_grid_mode())) {
        dispatch(cx, ControlSequence{std::move(*bytes)});
        return true;
      }
    }
    return key_down(is_focused_, key->chars, cx);
  }
  if (const auto* wheel = std::get_if<ev::ScrollWheel>(&event)) {
    if (context_menu_open_ || !inside(wheel->position)) return false;
    const float lh = line_height();
    float delta = wheel->delta.y;
    // Fractions of a line are kept: 40 px at 16 px a line scrolls 2.5 lines.
    if (wheel->precise) delta = lh > 0 ? delta / lh : 0;
    dispatch(cx, Scroll{delta});
    return true;
  }
  if (const auto* down = std::get_if<ev::LeftMouseDown>(&event)) {
    if (pane_inactive_ || !inside(down->position)) return false;
    dispatch(cx, Focus{});
    dispatch(cx, CloseContextMenu{});
    dispatch(cx, CloseAddTeamWorkflowModal{});
    auto point = coord_to_point(down->position, CoordMode::Strict);
    std::optional<BlockIndex> block;
    if (point) block = block_index_from_point(model_->lock()->block_list(), point->row);
    // Gaps, banners and the separator give a point but no block, and count as empty space. The
    // pane has already been focused and its menu closed by then.
    if (!point || !block) {
      dispatch(cx, BlockSelect{block_select::ClearAllBlocks{}});
      return true;
    }
    // Must come before the selection code, since the header lies over the list and a click on it
    // jumps to its block without selecting anything.
    if (in_sticky_header(down->position)) {
      dispatch(cx, JumpToPreviousCommand{sticky_header_->block_index});
      return true;
    }
    if (down->click_count <= 1 && !highlighted_link_) {
      dispatch(cx, BlockSelect{block_select::MouseDown{*block}});
    } else {
      dispatch(cx, BlockSelect{block_select::ClearAllBlocks{}});
    }
    const Side side = mouse_side(size_info_, down->position.x - bounds_->min.x);
    dispatch(cx, BlockTextSelect{SelectBegin<BlockListPoint>{
                     *point, side, selection_type_for(down->click_count), down->position}});
    return true;
  }
  if (const auto* up = std::get_if<ev::LeftMouseUp>(&event)) {
    // Sent before the bounds check so that a release outside the element also ends the selection.
    if (is_selecting_) dispatch(cx, BlockTextSelect{SelectEnd{}});
    if (!inside(up->position)) {
      dispatch(cx, MaybeDismissToolTip{});
      return false;
    }
    bool link_click = false;
    if (auto grid_point = grid_point_at(up->position)) {
      // Goes out for a release on a grid cell whether or not a link is there. The tooltip is then
      // not dismissed below.
      dispatch(cx, MaybeLinkClick{{*grid_point}, up->cmd});
      link_click = true;
    }
    auto block = block_at(up->position, CoordMode::Lenient);
    if (!block) return true;
    if (!highlighted_link_ && !in_sticky_header(up->position)) {
      dispatch(cx, BlockSelect{block_select::MouseUp{*block, up->cmd, up->shift}});
    }
    if (!link_click) dispatch(cx, MaybeDismissToolTip{});
    return true;
  }
  if (const auto* drag = std::get_if<ev::LeftMouseDragged>(&event)) {
    if (!is_selecting_ || !bounds_) return false;
    const float delta = autoscroll_delta(drag->position.y, bounds_->min.y, bounds_->max.y);
    // The drag is consumed although the selection stays as it is.
    if (drag->cmd || drag->shift) return true;
    const Side side = mouse_side(size_info_, drag->position.x - bounds_->min.x);
    if (auto point = coord_to_point(drag->position, CoordMode::Lenient)) {
      dispatch(cx,
               BlockTextSelect{SelectUpdate<BlockListPoint>{*point, side, delta, drag->position}});
    }
    return true;
  }
  if (const auto* middle = std::get_if<ev::MiddleMouseDown>(&event)) {
    const bool is_inside = inside(middle->position);
    if (is_inside) {
      if (auto grid_point = grid_point_at(middle->position)) {
        dispatch(cx, MiddleClick{{*grid_point}});
        return true;
      }
    }
    dispatch(cx, MaybeDismissToolTip{});
    // A middle click outside still dismisses the tooltip but is reported as unhandled, so other
    // elements can act on it.
    return is_inside;
  }
  if (const auto* right = std::get_if<ev::RightMouseDown>(&event)) {
    if (!inside(right->position)) return false;
    MenuSource source = menu_source::OutsideBlockRightClick{};
    if (auto block = block_at(right->position, CoordMode::Strict)) {
      source = menu_source::BlockRightClick{*block};
    }
    // The menu position is relative to the element: with its corner at (100, 40), a click at (150,
    // 90) gives (50, 50).
    dispatch(cx, BlockListContextMenu{{right->position - bounds_->min, source}});
    return true;
  }
  if (const auto* moved = std::get_if<ev::MouseMoved>(&event)) {
    if (!inside(moved->position)) {
      dispatch(cx, MaybeLinkHover{std::nullopt, FromEditor::No});
      // The pointer left the blocks: the hovered block gives up its buttons.
      if (hovered_block_) dispatch(cx, BlockHover{});
      return false;
    }
    std::optional<WithinModel<Point>> link_position;
    if (auto grid_point = grid_point_at(moved->position)) link_position = {{*grid_point}};
    dispatch(cx, MaybeLinkHover{link_position, FromEditor::No});
    if (!pane_inactive_) {
      auto point = coord_to_point(moved->position, CoordMode::Lenient);
      if (!point) {
        dispatch(cx, BlockHover{});
      } else if (auto block = block_index_from_point(model_->lock()->block_list(), point->row)) {
        dispatch(cx, BlockHover{BlockHover::Begin{moved->position, *block}});
      }
    }
    return true;
  }
  if (const auto* typed = std::get_if<ev::TypedCharacters>(&event)) {
    if (is_focused_ && !typed->chars.empty()) dispatch(cx, TypedCharacters{typed->chars});
    return true;
  }
  if (const auto* dropped = std::get_if<ev::DragAndDropFiles>(&event)) {
    if (is_focused_ && !dropped->paths.empty()) {
      // Quoting follows the rules of line_shell_, so a path with spaces stays one word on the
      // command line.
      dispatch(cx, TypedCharacters{base::WordQuoting{line_shell_}.words(dropped->paths)});
    }
    return false;
  }
  return false;
}

}  // namespace vorn::terminal
