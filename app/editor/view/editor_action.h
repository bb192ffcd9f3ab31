#pragma once

#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "app/editor/display_point.h"
#include "app/editor/view/paste_source.h"
#include "app/editor/view/select_action.h"
#include "ui/common/geometry.h"

namespace vorn::editor {

// Everything a user can do to an editor view, in tag order.
enum class EditorActionKind : std::uint8_t {
  Scroll,
  Select,
  UserInsert,
  Tab,
  ShiftTab,
  Copy,
  Cut,
  Paste,
  Yank,
  Newline,
  Enter,
  CutWordLeft,
  CutWordRight,
  DeleteWordLeft,
  DeleteWordRight,
  CutAllRight,
  CutAllLeft,
  DeleteAllRight,
  DeleteAllLeft,
  Delete,
  Backspace,
  Escape,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  CmdUp,
  CmdDown,
  ClearLines,
  ClearAndCopyLines,
  ClearBuffer,
  MoveToLineStart,
  MoveToParagraphStart,
  MoveToBufferStart,
  SelectToLineStart,
  MoveToLineEnd,
  MoveToParagraphEnd,
  MoveToBufferEnd,
  SelectToLineEnd,
  MoveForwardOneWord,
  MoveBackwardOneWord,
  SelectUp,
  SelectDown,
  SelectLeft,
  SelectRight,
  SelectWord,
  SelectLine,
  SelectAll,
  SelectRightByWord,
  SelectLeftByWord,
  AddNextOccurrence,
  Fold,
  Unfold,
  FoldSelectedRanges,
  Undo,
  Redo,
  Focus,
  UnhandledModifierKey,
  ClearParentSelections,
  AddCursorAbove,
  AddCursorBelow,
  CmdEnter,
  CmdI,
  TryToShowXRay,
  HideXRay,
};

inline constexpr std::size_t kEditorActionCount = 69;

// The variant names, which the screen reader also speaks.
extern const std::array<std::string_view, kEditorActionCount> kEditorActionNames;

// One editor action: its kind and the payload the kind carries (a scroll position, a mouse
// selection step, typed text, a display point, a shared keystroke text or where a paste reads).
struct EditorAction {
  using Payload = std::variant<std::monostate, vuvodo::Vector2F, SelectAction, std::string,
                               DisplayPoint, std::shared_ptr<const std::string>, PasteSource>;

  EditorActionKind kind;
  Payload payload;

  // A kind without payload.
  EditorAction(EditorActionKind kind) : kind(kind) {}  // NOLINT: actions read as their kind
  EditorAction(EditorActionKind kind, Payload payload) : kind(kind), payload(std::move(payload)) {}

  static EditorAction scroll(vuvodo::Vector2F position) {
    return {EditorActionKind::Scroll, position};
  }
  static EditorAction select(SelectAction step) { return {EditorActionKind::Select, step}; }
  static EditorAction user_insert(std::string text) {
    return {EditorActionKind::UserInsert, std::move(text)};
  }
  static EditorAction at_point(EditorActionKind kind, DisplayPoint point) { return {kind, point}; }
  // The paste of a middle click: what was last selected, not the clipboard.
  static EditorAction paste_primary_selection() {
    return {EditorActionKind::Paste, PasteSource::PrimarySelection};
  }
  static EditorAction unhandled_modifier_key(std::string keystroke) {
    return {EditorActionKind::UnhandledModifierKey,
            std::make_shared<const std::string>(std::move(keystroke))};
  }

  std::string_view name() const { return kEditorActionNames[static_cast<std::size_t>(kind)]; }
  // The payload of the kinds that carry one; the program stops on a mismatch.
  vuvodo::Vector2F scroll_position() const;
  const SelectAction& select_action() const;
  const std::string& text() const;
  DisplayPoint point() const;
  const std::shared_ptr<const std::string>& keystroke() const;
  // A paste without a source reads the clipboard.
  PasteSource paste_source() const;
};

}  // namespace vorn::editor

// "Escape", "UserInsert(\"a\")", "Scroll(0, 2.5)", "SelectWord(1, 4)".
template <>
struct fmt::formatter<vorn::editor::EditorAction> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(const vorn::editor::EditorAction& action, Context& cx) const {
    return fmt::formatter<std::string_view>::format(debug_text(action), cx);
  }
  static std::string debug_text(const vorn::editor::EditorAction& action);
};
