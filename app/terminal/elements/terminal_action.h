#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/blocks/block_list_selection.h"
#include "app/terminal/model/grid/grid.h"
#include "app/terminal/model/grid/selection.h"
#include "app/terminal/model/input/mouse_report.h"
#include "ui/common/geometry.h"

namespace vorn::terminal {

// A text-selection step made with the pointer; `position` is the pointer in window
// coordinates and `delta` the automatic scroll (lines) asked for while dragging.
template <typename P>
struct SelectBegin {
  P point;
  Side side = Side::Left;
  SelectionType selection_type = SelectionType::Simple;
  vuvodo::Vector2F position;
  friend bool operator==(const SelectBegin&, const SelectBegin&) = default;
};
template <typename P>
struct SelectUpdate {
  P point;
  Side side = Side::Left;
  float delta = 0;
  vuvodo::Vector2F position;
  friend bool operator==(const SelectUpdate&, const SelectUpdate&) = default;
};
struct SelectEnd {
  friend bool operator==(const SelectEnd&, const SelectEnd&) = default;
};
template <typename P>
using PointerSelectAction = std::variant<SelectBegin<P>, SelectUpdate<P>, SelectEnd>;

namespace block_select {
struct ClearAllBlocks {
  friend bool operator==(const ClearAllBlocks&, const ClearAllBlocks&) = default;
};
struct MouseDown {
  BlockIndex block_index;
  friend bool operator==(const MouseDown&, const MouseDown&) = default;
};
struct MouseUp {
  BlockIndex block_index;
  bool is_cmd_down = false;
  bool is_shift_down = false;
  friend bool operator==(const MouseUp&, const MouseUp&) = default;
};
}  // namespace block_select
using BlockSelectAction =
    std::variant<block_select::ClearAllBlocks, block_select::MouseDown, block_select::MouseUp>;

namespace menu_source {
struct BlockOverflowButton {
  BlockIndex block_index;
  friend bool operator==(const BlockOverflowButton&, const BlockOverflowButton&) = default;
};
struct BlockRightClick {
  BlockIndex block_index;
  friend bool operator==(const BlockRightClick&, const BlockRightClick&) = default;
};
struct OutsideBlockRightClick {
  friend bool operator==(const OutsideBlockRightClick&, const OutsideBlockRightClick&) = default;
};
}  // namespace menu_source
using MenuSource = std::variant<menu_source::BlockOverflowButton, menu_source::BlockRightClick,
                                menu_source::OutsideBlockRightClick>;

struct BlockListMenuState {
  vuvodo::Vector2F position;  // relative to the element's top-left corner
  MenuSource source;
  friend bool operator==(const BlockListMenuState&, const BlockListMenuState&) = default;
};

enum class FromEditor { No, Yes };

// What the terminal elements ask the terminal view to do; the view carries it out after the
// event.
namespace terminal_action {
struct Scroll {
  float delta = 0;  // lines
  friend bool operator==(const Scroll&, const Scroll&) = default;
};
struct JumpToPreviousCommand {
  BlockIndex topmost_block;
  friend bool operator==(const JumpToPreviousCommand&, const JumpToPreviousCommand&) = default;
};
struct BlockTextSelect {
  PointerSelectAction<BlockListPoint> action;
  friend bool operator==(const BlockTextSelect&, const BlockTextSelect&) = default;
};
struct BlockSelect {
  BlockSelectAction action;
  friend bool operator==(const BlockSelect&, const BlockSelect&) = default;
};
struct BlockHover {
  // None clears the hover.
  struct Begin {
    vuvodo::Vector2F position;
    BlockIndex block_index;
    friend bool operator==(const Begin&, const Begin&) = default;
  };
  std::optional<Begin> begin;
  friend bool operator==(const BlockHover&, const BlockHover&) = default;
};
struct MaybeLinkClick {
  WithinModel<Point> position;
  bool cmd_or_middle_click = false;
  friend bool operator==(const MaybeLinkClick&, const MaybeLinkClick&) = default;
};
struct MaybeLinkHover {
  std::optional<WithinModel<Point>> position;
  FromEditor from_editor = FromEditor::No;
  friend bool operator==(const MaybeLinkHover&, const MaybeLinkHover&) = default;
};
struct MaybeDismissToolTip {
  bool from_keybinding = false;
  friend bool operator==(const MaybeDismissToolTip&, const MaybeDismissToolTip&) = default;
};
struct BlockListContextMenu {
  BlockListMenuState state;
  friend bool operator==(const BlockListContextMenu&, const BlockListContextMenu&) = default;
};
struct CloseContextMenu {
  friend bool operator==(const CloseContextMenu&, const CloseContextMenu&) = default;
};
struct Focus {
  friend bool operator==(const Focus&, const Focus&) = default;
};
struct KeyDown {
  std::string chars;
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};
struct TypedCharacters {
  std::string chars;
  friend bool operator==(const TypedCharacters&, const TypedCharacters&) = default;
};
struct CtrlD {
  friend bool operator==(const CtrlD&, const CtrlD&) = default;
};
struct CloseAddTeamWorkflowModal {
  friend bool operator==(const CloseAddTeamWorkflowModal&,
                         const CloseAddTeamWorkflowModal&) = default;
};
struct AddTeamWorkflowButtonClicked {
  BlockIndex block_index;
  friend bool operator==(const AddTeamWorkflowButtonClicked&,
                         const AddTeamWorkflowButtonClicked&) = default;
};
struct AltScroll {
  float delta = 0;  // lines
  friend bool operator==(const AltScroll&, const AltScroll&) = default;
};
struct AltSelect {
  PointerSelectAction<Point> action;
  friend bool operator==(const AltSelect&, const AltSelect&) = default;
};
struct AltMouseAction {
  MouseState state;
};
struct ControlSequence {
  std::string bytes;
  friend bool operator==(const ControlSequence&, const ControlSequence&) = default;
};
}  // namespace terminal_action

using TerminalAction =
    std::variant<terminal_action::Scroll, terminal_action::JumpToPreviousCommand,
                 terminal_action::BlockTextSelect, terminal_action::BlockSelect,
                 terminal_action::BlockHover, terminal_action::MaybeLinkClick,
                 terminal_action::MaybeLinkHover, terminal_action::MaybeDismissToolTip,
                 terminal_action::BlockListContextMenu, terminal_action::CloseContextMenu,
                 terminal_action::Focus, terminal_action::KeyDown, terminal_action::TypedCharacters,
                 terminal_action::CtrlD, terminal_action::CloseAddTeamWorkflowModal,
                 terminal_action::AddTeamWorkflowButtonClicked, terminal_action::AltScroll,
                 terminal_action::AltSelect, terminal_action::AltMouseAction,
                 terminal_action::ControlSequence>;

}  // namespace vorn::terminal
