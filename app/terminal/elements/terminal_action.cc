/*
 * Turns a TerminalAction into text: variant_name gives the bare name, and debug_text adds the
 * payload for the variants that have a branch of their own. The name comes from a constant table
 * indexed by the variant's position, so table and variant must keep the same order. debug_text
 * visits the action, picks a branch by the type held and has the small helpers format the nested
 * values. The result takes one of two shapes, Name { field: value } or Name(payload).
 */
#include "app/terminal/elements/terminal_action.h"

#include <fmt/format.h>

#include <array>
#include <type_traits>

namespace vorn::terminal {

namespace {

namespace ta = terminal_action;

// Entry i names alternative i of TerminalAction, so a new alternative needs its name at the same
// position. The views point at string literals and stay valid for the whole run.
constexpr std::array<std::string_view, 62> kVariantNames = {
    "Scroll",
    "AltScroll",
    "JumpToPreviousCommand",
    "BlockTextSelect",
    "BlockSelect",
    "BlockHover",
    "MaybeLinkClick",
    "MaybeLinkHover",
    "MaybeDismissToolTip",
    "AltSelect",
    "AltMouseAction",
    "InsertCommandCorrection",
    "BlockListContextMenu",
    "CloseContextMenu",
    "Paste",
    "Copy",
    "CopyOutputs",
    "CopyCommands",
    "OpenShareModal",
    "ReinputCommands",
    "ReinputCommandsWithSudo",
    "ClearBuffer",
    "Focus",
    "FocusInputAndClearSelection",
    "ShowFindBar",
    "SelectPriorBlock",
    "SelectBookmarkDown",
    "SelectBookmarkUp",
    "BookmarkSelectedBlock",
    "SelectNextBlock",
    "Up",
    "Down",
    "PageUp",
    "PageDown",
    "UserInputSequence",
    "ControlSequence",
    "KeyDown",
    "TypedCharacters",
    "ContextMenu",
    "ToggleShortcuts",
    "ShowShortcutsOptionMenu",
    "CtrlD",
    "ClearSelections",
    "Close",
    "ToggleMaximizeActivePane",
    "SplitRight",
    "SplitLeft",
    "SplitDown",
    "SplitUp",
    "InputPromptContextMenu",
    "SelectAllBlocks",
    "ExpandBlockSelectionAbove",
    "ExpandBlockSelectionBelow",
    "NotificationsDiscoveryBanner",
    "BookmarkBlock",
    "NotificationsErrorBanner",
    "SSHBanner",
    "JumpToBookmark",
    "OpenLink",
    "AddTeamWorkflowButtonClicked",
    "CloseAddTeamWorkflowModal",
    "MiddleClick",
};
// Compares the counts only. The order has to be kept by hand, and raising the array size without
// adding a name would leave an empty one at the end.
static_assert(kVariantNames.size() == std::variant_size_v<TerminalAction>);

std::string vector_text(vuvodo::Vector2F v) { return fmt::format("({}, {})", v.x, v.y); }

// Doubled braces are fmt's escape for a literal brace: row 3, column 5 prints as Point { row: 3,
// col: 5 }.
std::string point_text(const Point& point) {
  return fmt::format("Point {{ row: {}, col: {} }}", point.row.value, point.col.value);
}

std::string point_text(const BlockListPoint& point) {
  return fmt::format("BlockListPoint {{ row: {}, column: {} }}", point.row, point.column);
}

std::string_view grid_text(GridType grid) {
  // Without a default case, compilers can warn about an enumerator that has no case here. The
  // return after the switch covers a value that matches none of them.
  switch (grid) {
    case GridType::Prompt:
      return "Prompt";
    case GridType::Command:
      return "Command";
    case GridType::Output:
      return "Output";
  }
  return "Output";
}

// Names the grid and block along with the point, since a point inside a block means little without
// them. Row 3, column 5 in the output of block 2 gives BlockList(Point { row: 3, col: 5 } in
// Output of block 2).
std::string within_model_text(const WithinModel<Point>& position) {
  if (const auto* block = std::get_if<WithinBlock<Point>>(&position.location)) {
    return fmt::format("BlockList({} in {} of block {})", point_text(block->inner),
                       grid_text(block->grid), block->block_index);
  }
  // Reached only when the location is not a block; std::get would throw if it did not hold the
  // alternate screen's point.
  return fmt::format("AltScreen({})",
                     point_text(std::get<WithinModel<Point>::AltScreen>(position.location).inner));
}

// Serves both BlockTextSelect and AltSelect: P selects the point_text overload, so each prints its
// own kind of point. An action that is neither a begin nor an update prints as End.
template <typename P>
std::string select_text(const PointerSelectAction<P>& action) {
  if (const auto* begin = std::get_if<SelectBegin<P>>(&action)) {
    return fmt::format("Begin {{ point: {}, position: {} }}", point_text(begin->point),
                       vector_text(begin->position));
  }
  if (const auto* update = std::get_if<SelectUpdate<P>>(&action)) {
    return fmt::format("Update {{ point: {}, delta: {}, position: {} }}", point_text(update->point),
                       update->delta, vector_text(update->position));
  }
  return "End";
}

// get_if gives null unless that alternative is held, so the alternatives with data are tried in
// turn and the final return stands for what is left.
std::string block_select_text(const BlockSelectAction& action) {
  if (const auto* down = std::get_if<block_select::MouseDown>(&action)) {
    return fmt::format("MouseDown({})", down->block_index);
  }
  if (const auto* up = std::get_if<block_select::MouseUp>(&action)) {
    return fmt::format("MouseUp {{ block_index: {}, is_cmd_down: {}, is_shift_down: {} }}",
                       up->block_index, up->is_cmd_down, up->is_shift_down);
  }
  return "ClearAllBlocks";
}

std::string hover_text(const ta::BlockHover& hover) {
  // begin is optional and its absence is itself the message, so it is tested before its fields are
  // read.
  if (!hover.begin) return "Clear";
  return fmt::format("Begin {{ position: {}, block_index: {} }}",
                     vector_text(hover.begin->position), hover.begin->block_index);
}

std::string mouse_text(const MouseState& state) {
  // Indexed by the enumerator's value, so the order must follow the enum of state.button, and that
  // of kActions the enum of state.action.kind. The at calls throw std::out_of_range for a value
  // without a name instead of reading past the array.
  static constexpr std::array<std::string_view, 4> kButtons = {"Left", "Right", "Wheel",
                                                               "LeftDrag"};
  static constexpr std::array<std::string_view, 3> kActions = {"Pressed", "Released", "Scrolled"};
  // The point is optional: a present one is wrapped as Some(Point { ... }), an absent one prints
  // as None.
  return fmt::format("MouseState {{ button: {}, action: {}, point: {} }}",
                     kButtons.at(static_cast<size_t>(state.button)),
                     kActions.at(static_cast<size_t>(state.action.kind)),
                     state.point ? "Some(" + point_text(*state.point) + ")" : "None");
}

// The two block sources carry the index of their block and print it; the remaining case prints a
// name alone.
std::string menu_state_text(const BlockListMenuState& state) {
  std::string source;
  if (const auto* button = std::get_if<menu_source::BlockOverflowButton>(&state.source)) {
    source = fmt::format("BlockOverflowButton({})", button->block_index);
  } else if (const auto* click = std::get_if<menu_source::BlockRightClick>(&state.source)) {
    source = fmt::format("BlockRightClick({})", click->block_index);
  } else {
    source = "OutsideBlockRightClick";
  }
  return fmt::format("BlockListMenuState {{ position: {}, source: {} }}",
                     vector_text(state.position), source);
}

// Takes the name from the action itself, so variants that share a branch still print their own:
// block index 4 gives BookmarkBlock(4) or JumpToBookmark(4).
std::string parenthesised(const TerminalAction& action, std::string_view payload) {
  return fmt::format("{}({})", variant_name(action), payload);
}

}  // namespace

// The view refers to the static table, not to the action, so it may outlive it. A variant left
// valueless by an exception has an index outside the table, for which at throws.
std::string_view variant_name(const TerminalAction& action) {
  return kVariantNames.at(action.index());
}

std::string debug_text(const TerminalAction& action) {
  // The branches must be if constexpr: each reads members that other alternatives may lack, and
  // the ones not taken are discarded when the lambda is instantiated for T. A new alternative
  // therefore compiles without a change here and prints its bare name until it gets a branch.
  return std::visit(
      [&action]<typename T>(const T& value) -> std::string {
        // Two types share this branch, so the name is looked up. Branches for a single type spell
        // it out, and that text has to change together with the table.
        if constexpr (std::is_same_v<T, ta::Scroll> || std::is_same_v<T, ta::AltScroll>) {
          return fmt::format("{} {{ delta: {} }}", variant_name(action), value.delta);
        } else if constexpr (std::is_same_v<T, ta::JumpToPreviousCommand>) {
          return fmt::format("JumpToPreviousCommand {{ topmost_block: {} }}", value.topmost_block);
        } else if constexpr (std::is_same_v<T, ta::MaybeLinkClick>) {
          return fmt::format("MaybeLinkClick {{ position: {}, cmd_or_middle_click: {} }}",
                             within_model_text(value.position), value.cmd_or_middle_click);
        } else if constexpr (std::is_same_v<T, ta::MiddleClick>) {
          return fmt::format("MiddleClick {{ position: {} }}", within_model_text(value.position));
        } else if constexpr (std::is_same_v<T, ta::MaybeLinkHover>) {
          // The position is dereferenced only once it is known to be present; otherwise None is
          // printed.
          return fmt::format(
              "MaybeLinkHover {{ position: {}, from_editor: {} }}",
              value.position ? "Some(" + within_model_text(*value.position) + ")" : "None",
              value.from_editor == FromEditor::Yes ? "Yes" : "No");
        } else if constexpr (std::is_same_v<T, ta::MaybeDismissToolTip>) {
          return fmt::format("MaybeDismissToolTip {{ from_keybinding: {}}}", value.from_keybinding);
        } else if constexpr (std::is_same_v<T, ta::InputPromptContextMenu>) {
          return fmt::format("InputPromptContextMenu {{ position_offset_from_prompt: {} }}",
                             vector_text(value.position_offset_from_prompt));
        } else if constexpr (std::is_same_v<T, ta::BlockTextSelect> ||
                             std::is_same_v<T, ta::AltSelect>) {
          return parenthesised(action, select_text(value.action));
        } else if constexpr (std::is_same_v<T, ta::BlockSelect>) {
          return parenthesised(action, block_select_text(value.action));
        } else if constexpr (std::is_same_v<T, ta::BlockHover>) {
          return parenthesised(action, hover_text(value));
        } else if constexpr (std::is_same_v<T, ta::AltMouseAction>) {
          return parenthesised(action, mouse_text(value.state));
        } else if constexpr (std::is_same_v<T, ta::BlockListContextMenu>) {
          return parenthesised(action, menu_state_text(value.state));
        } else if constexpr (std::is_same_v<T, ta::ContextMenu>) {
          return parenthesised(action, terminal::debug_text(value.action));
        } else if constexpr (std::is_same_v<T, ta::NotificationsDiscoveryBanner>) {
          return parenthesised(action, terminal::debug_text(value.action));
        } else if constexpr (std::is_same_v<T, ta::NotificationsErrorBanner> ||
                             std::is_same_v<T, ta::SSHBanner>) {
          return parenthesised(action, to_string(value.action));
        } else if constexpr (std::is_same_v<T, ta::BookmarkBlock> ||
                             std::is_same_v<T, ta::JumpToBookmark>) {
          return parenthesised(action, fmt::format("{}", value.block_index));
        } else {
          // The texts and bytes a variant carries stay out of logs.
          return std::string(variant_name(action));
        }
      },
      action);
}

}  // namespace vorn::terminal
