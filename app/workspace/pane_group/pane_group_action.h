/*
 * Defines what can be asked of a pane group as small value types gathered into one variant, with
 * equality and fmt output. Comparing two variants first checks that they hold the same
 * alternative, then uses that alternative's own operator==, so every struct here has one. The fmt
 * formatter goes through debug_text, which makes the printed form and the debug text the same
 * string.
 */
#pragma once

#include <string>
#include <variant>

#include "app/workspace/pane_group/direction.h"
#include "app/workspace/pane_group/divider_drag.h"
#include "app/workspace/pane_group/pane_tree.h"
#include "ui/common/geometry.h"

namespace vorn::pane_group {

namespace pane_group_action {
// Splits the focused pane.
struct Add {
  Direction direction;
  friend bool operator==(const Add&, const Add&) = default;
};
// Splits the given pane.
struct Insert {
  Direction direction;
  PaneId pane;
  friend bool operator==(const Insert&, const Insert&) = default;
};
struct Remove {
  PaneId pane;
  friend bool operator==(const Remove&, const Remove&) = default;
};
// Carries no pane, so a key binding can hold it as a fixed value built before any pane exists;
// Remove is the form for a caller that knows which pane it means.
struct RemoveActive {
  friend bool operator==(const RemoveActive&, const RemoveActive&) = default;
};
// A press on a pane.
struct Activate {
  PaneId pane;
  friend bool operator==(const Activate&, const Activate&) = default;
};
// The mouse moved with a button held, in logical pixels.
struct ResizeMove {
  vuvodo::Vector2F mouse;
  friend bool operator==(const ResizeMove&, const ResizeMove&) = default;
};
struct StartResizing {
  // The border's id, axis and last mouse location travel with the action; the defaulted equality
  // below also needs DraggedBorder to be comparable.
  DraggedBorder border;
  friend bool operator==(const StartResizing&, const StartResizing&) = default;
};
struct EndResizing {
  friend bool operator==(const EndResizing&, const EndResizing&) = default;
};
// Defines an action without payload, any two of which compare equal. The closing semicolon is left
// to the place of use, and the macro is undefined after the last one so that it does not leak into
// files that include this header.
#define VORN_PANE_GROUP_PLAIN_ACTION(Name)                      \
  struct Name {                                                 \
    friend bool operator==(const Name&, const Name&) = default; \
  }
// The direction is the way the divider moves, not the side of the pane that grows.
VORN_PANE_GROUP_PLAIN_ACTION(ResizeLeft);
VORN_PANE_GROUP_PLAIN_ACTION(ResizeRight);
VORN_PANE_GROUP_PLAIN_ACTION(ResizeUp);
VORN_PANE_GROUP_PLAIN_ACTION(ResizeDown);
VORN_PANE_GROUP_PLAIN_ACTION(NavigatePrev);
VORN_PANE_GROUP_PLAIN_ACTION(NavigateNext);
VORN_PANE_GROUP_PLAIN_ACTION(NavigateLeft);
VORN_PANE_GROUP_PLAIN_ACTION(NavigateRight);
VORN_PANE_GROUP_PLAIN_ACTION(NavigateUp);
VORN_PANE_GROUP_PLAIN_ACTION(NavigateDown);
VORN_PANE_GROUP_PLAIN_ACTION(ToggleMaximizePane);
#undef VORN_PANE_GROUP_PLAIN_ACTION
}  // namespace pane_group_action

// The pane group's typed action: what its bindings, its elements and the menu ask of it.
using PaneGroupAction =
    std::variant<pane_group_action::Add, pane_group_action::Insert, pane_group_action::Remove,
                 pane_group_action::RemoveActive, pane_group_action::Activate,
                 pane_group_action::ResizeMove, pane_group_action::StartResizing,
                 pane_group_action::EndResizing, pane_group_action::ResizeLeft,
                 pane_group_action::ResizeRight, pane_group_action::ResizeUp,
                 pane_group_action::ResizeDown, pane_group_action::NavigatePrev,
                 pane_group_action::NavigateNext, pane_group_action::NavigateLeft,
                 pane_group_action::NavigateRight, pane_group_action::NavigateUp,
                 pane_group_action::NavigateDown, pane_group_action::ToggleMaximizePane>;

// The variant's name, then its payload values in parentheses separated by ", ".
std::string debug_text(const PaneGroupAction& action);

}  // namespace vorn::pane_group

// Specialized outside the project's namespace, as fmt requires. Parsing is inherited from the
// string formatter, so width and alignment work on the whole text: "{:>20}" right-aligns
// "RemoveActive" with eight spaces before it.
template <>
struct fmt::formatter<vorn::pane_group::PaneGroupAction> : fmt::formatter<std::string> {
  auto format(const vorn::pane_group::PaneGroupAction& action, format_context& ctx) const {
    return fmt::formatter<std::string>::format(vorn::pane_group::debug_text(action), ctx);
  }
};
