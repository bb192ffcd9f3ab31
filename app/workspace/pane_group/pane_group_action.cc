/*
 * Turns a pane group action into text for debugging. debug_text visits the variant: an action with
 * a payload is formatted in the visitor, and one without falls through to plain_name, which picks
 * the name from the type at compile time. An alternative known to neither place still compiles and
 * prints as an empty string, so a new action needs a branch in one of them.
 */
#include "app/workspace/pane_group/pane_group_action.h"

#include <fmt/format.h>

#include <string_view>

namespace vorn::pane_group {
namespace {

namespace pa = pane_group_action;

std::string_view direction_name(Direction direction) {
  switch (direction) {
    case Direction::Left:
      return "Left";
    case Direction::Right:
      return "Right";
    case Direction::Up:
      return "Up";
    case Direction::Down:
      return "Down";
  }
  // Reached only by a value outside the four cases, which an enum can hold after a cast; running
  // off the end without a return would be undefined behaviour.
  return "";
}

std::string vector_text(vuvodo::Vector2F v) { return fmt::format("({}, {})", v.x, v.y); }

// The tests compare exact types, so a const or reference-qualified T matches nothing and yields
// the empty name.
template <typename T>
constexpr std::string_view plain_name() {
  if constexpr (std::is_same_v<T, pa::RemoveActive>) return "RemoveActive";
  if constexpr (std::is_same_v<T, pa::EndResizing>) return "EndResizing";
  if constexpr (std::is_same_v<T, pa::ResizeLeft>) return "ResizeLeft";
  if constexpr (std::is_same_v<T, pa::ResizeRight>) return "ResizeRight";
  if constexpr (std::is_same_v<T, pa::ResizeUp>) return "ResizeUp";
  if constexpr (std::is_same_v<T, pa::ResizeDown>) return "ResizeDown";
  if constexpr (std::is_same_v<T, pa::NavigatePrev>) return "NavigatePrev";
  if constexpr (std::is_same_v<T, pa::NavigateNext>) return "NavigateNext";
  if constexpr (std::is_same_v<T, pa::NavigateLeft>) return "NavigateLeft";
  if constexpr (std::is_same_v<T, pa::NavigateRight>) return "NavigateRight";
  if constexpr (std::is_same_v<T, pa::NavigateUp>) return "NavigateUp";
  if constexpr (std::is_same_v<T, pa::NavigateDown>) return "NavigateDown";
  if constexpr (std::is_same_v<T, pa::ToggleMaximizePane>) return "ToggleMaximizePane";
  return "";
}

}  // namespace

std::string debug_text(const PaneGroupAction& action) {
  // The visitor receives a const reference, so the type is decayed first; without that no
  // comparison below would match.
  return std::visit(
      [](const auto& value) -> std::string {
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, pa::Add>) {
          return fmt::format("Add({})", direction_name(value.direction));
        } else if constexpr (std::is_same_v<T, pa::Insert>) {
          return fmt::format("Insert({}, {})", direction_name(value.direction), value.pane);
        } else if constexpr (std::is_same_v<T, pa::Remove>) {
          return fmt::format("Remove({})", value.pane);
        } else if constexpr (std::is_same_v<T, pa::Activate>) {
          return fmt::format("Activate({})", value.pane);
        } else if constexpr (std::is_same_v<T, pa::ResizeMove>) {
          return fmt::format("ResizeMove({})", vector_text(value.mouse));
        } else if constexpr (std::is_same_v<T, pa::StartResizing>) {
          // With border id 2, a horizontal axis and the mouse at 1.5, 2.5 this gives
          // "StartResizing(2, Horizontal, (1.5, 2.5))".
          return fmt::format("StartResizing({}, {}, {})", value.border.border_id,
                             value.border.direction == Axis::Horizontal ? "Horizontal" : "Vertical",
                             vector_text(value.border.previous_mouse_location));
        } else {
          return std::string(plain_name<T>());
        }
      },
      action);
}

}  // namespace vorn::pane_group
