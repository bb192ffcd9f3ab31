/*
 * Models requests to the terminal view as small value types gathered in one variant,
 * TerminalAction. A sender fills in a struct from terminal_action and converts it to the variant;
 * the receiver tells requests apart by the alternative held and then reads the payload, which may
 * be a variant itself, as in BlockSelect. The structs are aggregates that callers fill by
 * position, so reordering members changes what existing braces mean. A new request needs both its
 * struct and a place in the variant's list, where its position becomes its index(). debug_text
 * supplies the text that the fmt formatter at the end prints.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/terminal/elements/banner_actions.h"
#include "app/terminal/elements/context_menu_action.h"
#include "app/terminal/elements/highlighted_link.h"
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
  // Filled by position in braces, so a new member belongs after the existing ones. P is
  // BlockListPoint for the block list and Point in AltSelect, which lets both share these steps.
  P point;
  Side side = Side::Left;
  SelectionType selection_type = SelectionType::Simple;
  vuvodo::Vector2F position;
  friend bool operator==(const SelectBegin&, const SelectBegin&) = default;
};
// A drag step carries no selection type: only SelectBegin names it, so a receiver that needs it
// during the drag has to remember it from there.
template <typename P>
struct SelectUpdate {
  P point;
  Side side = Side::Left;
  // Zero asks for no scrolling, so a plain pointer move can leave it at its default.
  float delta = 0;
  vuvodo::Vector2F position;
  friend bool operator==(const SelectUpdate&, const SelectUpdate&) = default;
};
// Not a template, because it has no point: the same type ends a selection in either coordinate
// system, and the selection's last point is the one an earlier step gave.
struct SelectEnd {
  friend bool operator==(const SelectEnd&, const SelectEnd&) = default;
};
template <typename P>
using PointerSelectAction = std::variant<SelectBegin<P>, SelectUpdate<P>, SelectEnd>;

namespace block_select {
// First in BlockSelectAction, so a default-constructed BlockSelectAction means "clear", not a
// press on some block.
struct ClearAllBlocks {
  friend bool operator==(const ClearAllBlocks&, const ClearAllBlocks&) = default;
};
struct MouseDown {
  BlockIndex block_index;
  friend bool operator==(const MouseDown&, const MouseDown&) = default;
};
// The modifier keys travel with the release and not with the press, so what cmd or shift does to a
// block selection can be settled only when this arrives. The index is the block under the release,
// which may differ from the one in MouseDown after a drag.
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
// Has no block index, since no block was hit; code that reads an index from a MenuSource must
// handle this alternative separately.
struct OutsideBlockRightClick {
  friend bool operator==(const OutsideBlockRightClick&, const OutsideBlockRightClick&) = default;
};
}  // namespace menu_source
using MenuSource = std::variant<menu_source::BlockOverflowButton, menu_source::BlockRightClick,
                                menu_source::OutsideBlockRightClick>;

// The origin differs from that of the selection steps above, which use window coordinates. With
// the element's corner at (100, 40), a pointer at (130, 60) in the window belongs here as (30,
// 20).
struct BlockListMenuState {
  vuvodo::Vector2F position;  // relative to the element's top-left corner
  MenuSource source;
  friend bool operator==(const BlockListMenuState&, const BlockListMenuState&) = default;
};

// A named two-value type instead of a bool, so a call reads FromEditor::Yes and a stray true or
// number does not convert to it.
enum class FromEditor { No, Yes };

// What the elements, menus, banners and key bindings ask the terminal view to do, in
// declaration order; the view carries it out after the event. Copies are deep: a menu item
// keeps its action and hands out a copy each time it fires.
namespace terminal_action {
// First in TerminalAction, so a default-constructed TerminalAction is a Scroll of 0 lines with
// index 0. Moving it changes both.
struct Scroll {
  float delta = 0;  // lines
  friend bool operator==(const Scroll&, const Scroll&) = default;
};
// Has the same payload as Scroll but is its own type, because receivers choose by type:
// std::get<Scroll> on a variant holding AltScroll{-3} throws instead of returning -3.
struct AltScroll {
  float delta = 0;  // lines
  friend bool operator==(const AltScroll&, const AltScroll&) = default;
};
// The index is fixed when the action is made, while the view acts on it only after the event, so
// it names the topmost block as the sender saw it.
struct JumpToPreviousCommand {
  BlockIndex topmost_block;
  friend bool operator==(const JumpToPreviousCommand&, const JumpToPreviousCommand&) = default;
};
// Uses block list points, whereas AltSelect carries the same steps with plain grid points. The two
// must stay separate alternatives, since their points are different types.
struct BlockTextSelect {
  PointerSelectAction<BlockListPoint> action;
  friend bool operator==(const BlockTextSelect&, const BlockTextSelect&) = default;
};
// Wraps a second variant, so handling it takes two steps: first this type, then the press, release
// or clear inside. Its debug text nests the same way, as in "BlockSelect(MouseDown(3))".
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
  // Empty by default, so BlockHover{} is the clearing form and prints as "BlockHover(Clear)".
  // Position and index sit together in one optional so that neither can be present without the
  // other.
  std::optional<Begin> begin;
  friend bool operator==(const BlockHover&, const BlockHover&) = default;
};
struct MaybeLinkClick {
  WithinModel<Point> position;
  // Folds two gestures into one flag, so the receiver cannot tell a cmd click from a middle click
  // here. The separate MiddleClick action exists for the case that may paste.
  bool cmd_or_middle_click = false;
  friend bool operator==(const MaybeLinkClick&, const MaybeLinkClick&) = default;
};
struct MaybeLinkHover {
  // Without a value the pointer is over no position; the action is still worth sending, because it
  // is how the receiver learns that a hover has no place. It must be tested before it is read.
  std::optional<WithinModel<Point>> position;
  FromEditor from_editor = FromEditor::No;
  friend bool operator==(const MaybeLinkHover&, const MaybeLinkHover&) = default;
};
struct MaybeDismissToolTip {
  bool from_keybinding = false;
  friend bool operator==(const MaybeDismissToolTip&, const MaybeDismissToolTip&) = default;
};
struct AltSelect {
  PointerSelectAction<Point> action;
  friend bool operator==(const AltSelect&, const AltSelect&) = default;
};
// Has no operator==, and std::variant's == needs one from every alternative, so two whole
// TerminalAction values cannot be compared. Compare the held alternatives or their debug texts
// instead.
struct AltMouseAction {
  MouseState state;
};
struct InsertCommandCorrection {
  std::string command;
  friend bool operator==(const InsertCommandCorrection&, const InsertCommandCorrection&) = default;
};
struct BlockListContextMenu {
  BlockListMenuState state;
  friend bool operator==(const BlockListContextMenu&, const BlockListContextMenu&) = default;
};
// An empty request: two values are always equal, and the type alone carries the meaning. The same
// holds for the other structs here without members.
struct CloseContextMenu {
  friend bool operator==(const CloseContextMenu&, const CloseContextMenu&) = default;
};
struct Paste {
  friend bool operator==(const Paste&, const Paste&) = default;
};
// Names no blocks or text, so what gets copied depends on the state the receiver holds when it
// carries the action out, not on the state when the action was made.
struct Copy {
  friend bool operator==(const Copy&, const Copy&) = default;
};
struct CopyOutputs {
  friend bool operator==(const CopyOutputs&, const CopyOutputs&) = default;
};
struct CopyCommands {
  friend bool operator==(const CopyCommands&, const CopyCommands&) = default;
};
struct OpenShareModal {
  friend bool operator==(const OpenShareModal&, const OpenShareModal&) = default;
};
struct ReinputCommands {
  friend bool operator==(const ReinputCommands&, const ReinputCommands&) = default;
};
struct ReinputCommandsWithSudo {
  friend bool operator==(const ReinputCommandsWithSudo&, const ReinputCommandsWithSudo&) = default;
};
struct ClearBuffer {
  friend bool operator==(const ClearBuffer&, const ClearBuffer&) = default;
};
struct Focus {
  friend bool operator==(const Focus&, const Focus&) = default;
};
struct FocusInputAndClearSelection {
  friend bool operator==(const FocusInputAndClearSelection&,
                         const FocusInputAndClearSelection&) = default;
};
struct ShowFindBar {
  friend bool operator==(const ShowFindBar&, const ShowFindBar&) = default;
};
struct SelectPriorBlock {
  friend bool operator==(const SelectPriorBlock&, const SelectPriorBlock&) = default;
};
struct SelectBookmarkDown {
  friend bool operator==(const SelectBookmarkDown&, const SelectBookmarkDown&) = default;
};
struct SelectBookmarkUp {
  friend bool operator==(const SelectBookmarkUp&, const SelectBookmarkUp&) = default;
};
// Relies on the receiver's current selection, unlike BookmarkBlock below, which brings its own
// index and therefore works on a block that is not selected.
struct BookmarkSelectedBlock {
  friend bool operator==(const BookmarkSelectedBlock&, const BookmarkSelectedBlock&) = default;
};
struct SelectNextBlock {
  friend bool operator==(const SelectNextBlock&, const SelectNextBlock&) = default;
};
struct Up {
  friend bool operator==(const Up&, const Up&) = default;
};
struct Down {
  friend bool operator==(const Down&, const Down&) = default;
};
struct PageUp {
  friend bool operator==(const PageUp&, const PageUp&) = default;
};
struct PageDown {
  friend bool operator==(const PageDown&, const PageDown&) = default;
};
struct UserInputSequence {
  std::string bytes;  // the final character; the escape prefix is added when sent
  friend bool operator==(const UserInputSequence&, const UserInputSequence&) = default;
};
struct ControlSequence {
  // May hold a zero byte, since std::string keeps its own length. Building it from a plain literal
  // stops at the first zero, so such a sequence needs the length passed explicitly.
  std::string bytes;
  friend bool operator==(const ControlSequence&, const ControlSequence&) = default;
};
struct KeyDown {
  // What was typed can be private, so debug_text prints just "KeyDown" and leaves this out. Keep
  // it that way for any new member that holds input.
  std::string chars;
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};
struct TypedCharacters {
  std::string chars;
  friend bool operator==(const TypedCharacters&, const TypedCharacters&) = default;
};
// Carries the chosen menu entry as a variant with its own order and its own indices, independent
// of those of TerminalAction.
struct ContextMenu {
  ContextMenuAction action;
  friend bool operator==(const ContextMenu&, const ContextMenu&) = default;
};
struct ToggleShortcuts {
  friend bool operator==(const ToggleShortcuts&, const ToggleShortcuts&) = default;
};
struct ShowShortcutsOptionMenu {
  friend bool operator==(const ShowShortcutsOptionMenu&, const ShowShortcutsOptionMenu&) = default;
};
// Separate from ControlSequence, so the receiver can recognise it by type without looking into
// bytes.
struct CtrlD {
  friend bool operator==(const CtrlD&, const CtrlD&) = default;
};
struct ClearSelections {
  friend bool operator==(const ClearSelections&, const ClearSelections&) = default;
};
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct ToggleMaximizeActivePane {
  friend bool operator==(const ToggleMaximizeActivePane&,
                         const ToggleMaximizeActivePane&) = default;
};
struct SplitRight {
  friend bool operator==(const SplitRight&, const SplitRight&) = default;
};
struct SplitLeft {
  friend bool operator==(const SplitLeft&, const SplitLeft&) = default;
};
struct SplitDown {
  friend bool operator==(const SplitDown&, const SplitDown&) = default;
};
struct SplitUp {
  friend bool operator==(const SplitUp&, const SplitUp&) = default;
};
struct InputPromptContextMenu {
  vuvodo::Vector2F position_offset_from_prompt;
  friend bool operator==(const InputPromptContextMenu&, const InputPromptContextMenu&) = default;
};
struct SelectAllBlocks {
  friend bool operator==(const SelectAllBlocks&, const SelectAllBlocks&) = default;
};
struct ExpandBlockSelectionAbove {
  friend bool operator==(const ExpandBlockSelectionAbove&,
                         const ExpandBlockSelectionAbove&) = default;
};
struct ExpandBlockSelectionBelow {
  friend bool operator==(const ExpandBlockSelectionBelow&,
                         const ExpandBlockSelectionBelow&) = default;
};
// Its action is a class type that may carry a payload of its own, such as the trigger to turn on,
// whereas the error and SSH banners need only a plain enum value.
struct NotificationsDiscoveryBanner {
  NotificationsDiscoveryBannerAction action;
};
struct BookmarkBlock {
  BlockIndex block_index;
  friend bool operator==(const BookmarkBlock&, const BookmarkBlock&) = default;
};
struct NotificationsErrorBanner {
  // The initializer matters because a plain enum member would otherwise be indeterminate when the
  // struct is created without braces.
  NotificationsErrorBannerAction action = NotificationsErrorBannerAction::Troubleshoot;
  friend bool operator==(const NotificationsErrorBanner&,
                         const NotificationsErrorBanner&) = default;
};
struct SSHBanner {
  SSHBannerAction action = SSHBannerAction::LearnMore;
  friend bool operator==(const SSHBanner&, const SSHBanner&) = default;
};
struct JumpToBookmark {
  BlockIndex block_index;
  friend bool operator==(const JumpToBookmark&, const JumpToBookmark&) = default;
};
struct OpenLink {
  // Holds the whole link, not a position, so opening it needs no second lookup in a grid that may
  // have changed since the pointer was over it.
  HighlightedLink link;
  friend bool operator==(const OpenLink&, const OpenLink&) = default;
};
struct AddTeamWorkflowButtonClicked {
  BlockIndex block_index;
  friend bool operator==(const AddTeamWorkflowButtonClicked&,
                         const AddTeamWorkflowButtonClicked&) = default;
};
struct CloseAddTeamWorkflowModal {
  friend bool operator==(const CloseAddTeamWorkflowModal&,
                         const CloseAddTeamWorkflowModal&) = default;
};
// A middle click on the grid: it opens the link there, or else pastes the primary selection.
struct MiddleClick {
  // Says which screen as well as which cell, so the same row and column on the alternate screen
  // and in the block list are not mixed up.
  WithinModel<Point> position;
  friend bool operator==(const MiddleClick&, const MiddleClick&) = default;
};
}  // namespace terminal_action

using TerminalAction = std::variant<
    terminal_action::Scroll, terminal_action::AltScroll, terminal_action::JumpToPreviousCommand,
    terminal_action::BlockTextSelect, terminal_action::BlockSelect, terminal_action::BlockHover,
    terminal_action::MaybeLinkClick, terminal_action::MaybeLinkHover,
    terminal_action::MaybeDismissToolTip, terminal_action::AltSelect,
    terminal_action::AltMouseAction, terminal_action::InsertCommandCorrection,
    terminal_action::BlockListContextMenu, terminal_action::CloseContextMenu,
    terminal_action::Paste, terminal_action::Copy, terminal_action::CopyOutputs,
    terminal_action::CopyCommands, terminal_action::OpenShareModal,
    terminal_action::ReinputCommands, terminal_action::ReinputCommandsWithSudo,
    terminal_action::ClearBuffer, terminal_action::Focus,
    terminal_action::FocusInputAndClearSelection, terminal_action::ShowFindBar,
    terminal_action::SelectPriorBlock, terminal_action::SelectBookmarkDown,
    terminal_action::SelectBookmarkUp, terminal_action::BookmarkSelectedBlock,
    terminal_action::SelectNextBlock, terminal_action::Up, terminal_action::Down,
    terminal_action::PageUp, terminal_action::PageDown, terminal_action::UserInputSequence,
    terminal_action::ControlSequence, terminal_action::KeyDown, terminal_action::TypedCharacters,
    terminal_action::ContextMenu, terminal_action::ToggleShortcuts,
    terminal_action::ShowShortcutsOptionMenu, terminal_action::CtrlD,
    terminal_action::ClearSelections, terminal_action::Close,
    terminal_action::ToggleMaximizeActivePane, terminal_action::SplitRight,
    terminal_action::SplitLeft, terminal_action::SplitDown, terminal_action::SplitUp,
    terminal_action::InputPromptContextMenu, terminal_action::SelectAllBlocks,
    terminal_action::ExpandBlockSelectionAbove, terminal_action::ExpandBlockSelectionBelow,
    terminal_action::NotificationsDiscoveryBanner, terminal_action::BookmarkBlock,
    terminal_action::NotificationsErrorBanner, terminal_action::SSHBanner,
    terminal_action::JumpToBookmark, terminal_action::OpenLink,
    terminal_action::AddTeamWorkflowButtonClicked, terminal_action::CloseAddTeamWorkflowModal,
    terminal_action::MiddleClick>;

// The variant's name, as debug output and announcements show it.
std::string_view variant_name(const TerminalAction& action);
// Shows numbers, flags and enum names but not typed text, URLs or links: Scroll{1.5f} gives
// "Scroll { delta: 1.5 }", while KeyDown{"secret"} gives only "KeyDown". The result is a new
// string owned by the caller.
std::string debug_text(const TerminalAction& action);

}  // namespace vorn::terminal

// The parsing of format specs is inherited from the string formatter, so width and alignment apply
// to the finished text: "{:>12}" pads "Paste" with seven blanks on the left. It must be visible
// wherever an action is formatted.
template <>
struct fmt::formatter<vorn::terminal::TerminalAction> : fmt::formatter<std::string> {
  auto format(const vorn::terminal::TerminalAction& action, format_context& cx) const {
    return fmt::formatter<std::string>::format(vorn::terminal::debug_text(action), cx);
  }
};
