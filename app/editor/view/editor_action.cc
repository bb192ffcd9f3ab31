/*
 * Holds the action names, the checked access to payloads and the text form of an action. A kind
 * and its payload are stored side by side without a compile-time tie, so the accessors check the
 * payload's type when it is read. The text form goes the other way and lets the payload's type
 * choose the layout, with the name in front.
 */
#include "app/editor/view/editor_action.h"

#include "base/fatal.h"

namespace vorn::editor {

// Indexed by the numeric value of EditorActionKind, so a kind added or moved there needs the same
// change here and in kEditorActionCount. One name too many fails to compile, but one too few
// leaves an empty name at the end.
const std::array<std::string_view, kEditorActionCount> kEditorActionNames = {
    "Scroll",
    "Select",
    "UserInsert",
    "Tab",
    "ShiftTab",
    "Copy",
    "Cut",
    "Paste",
    "Yank",
    "Newline",
    "Enter",
    "CutWordLeft",
    "CutWordRight",
    "DeleteWordLeft",
    "DeleteWordRight",
    "CutAllRight",
    "CutAllLeft",
    "DeleteAllRight",
    "DeleteAllLeft",
    "Delete",
    "Backspace",
    "Escape",
    "Up",
    "Down",
    "Left",
    "Right",
    "Home",
    "End",
    "PageUp",
    "PageDown",
    "CmdUp",
    "CmdDown",
    "ClearLines",
    "ClearAndCopyLines",
    "ClearBuffer",
    "MoveToLineStart",
    "MoveToParagraphStart",
    "MoveToBufferStart",
    "SelectToLineStart",
    "MoveToLineEnd",
    "MoveToParagraphEnd",
    "MoveToBufferEnd",
    "SelectToLineEnd",
    "MoveForwardOneWord",
    "MoveBackwardOneWord",
    "SelectUp",
    "SelectDown",
    "SelectLeft",
    "SelectRight",
    "SelectWord",
    "SelectLine",
    "SelectAll",
    "SelectRightByWord",
    "SelectLeftByWord",
    "AddNextOccurrence",
    "Fold",
    "Unfold",
    "FoldSelectedRanges",
    "Undo",
    "Redo",
    "Focus",
    "UnhandledModifierKey",
    "ClearParentSelections",
    "AddCursorAbove",
    "AddCursorBelow",
    "CmdEnter",
    "CmdI",
    "TryToShowXRay",
    "HideXRay",
};

namespace {

// The check is on the payload's type, not on the kind. The reference points into the action, so it
// must not outlive it.
template <typename T>
const T& payload_of(const EditorAction::Payload& payload) {
  const T* value = std::get_if<T>(&payload);
  if (value == nullptr) base::fatal("editor action without the payload of its kind");
  return *value;
}

}  // namespace

vuvodo::Vector2F EditorAction::scroll_position() const {
  return payload_of<vuvodo::Vector2F>(payload);
}
const SelectAction& EditorAction::select_action() const {
  return payload_of<SelectAction>(payload);
}
const std::string& EditorAction::text() const { return payload_of<std::string>(payload); }
DisplayPoint EditorAction::point() const { return payload_of<DisplayPoint>(payload); }
const std::shared_ptr<const std::string>& EditorAction::keystroke() const {
  return payload_of<std::shared_ptr<const std::string>>(payload);
}
PasteSource EditorAction::paste_source() const {
  // Unlike the other accessors, this one accepts any other payload: the menu's Paste binding is
  // built from the kind alone and so reads the clipboard.
  const PasteSource* source = std::get_if<PasteSource>(&payload);
  return source != nullptr ? *source : PasteSource::Clipboard;
}

}  // namespace vorn::editor

std::string fmt::formatter<vorn::editor::EditorAction>::debug_text(
    const vorn::editor::EditorAction& action) {
  using vorn::editor::DisplayPoint;
  // The branches must be if constexpr, as the lambda is compiled once per payload type and a
  // member such as payload.x exists for just some of them.
  return std::visit(
      [&](const auto& payload) -> std::string {
        using T = std::decay_t<decltype(payload)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          return std::string(action.name());
        } else if constexpr (std::is_same_v<T, vuvodo::Vector2F>) {
          return fmt::format("{}({}, {})", action.name(), payload.x, payload.y);
        } else if constexpr (std::is_same_v<T, std::string>) {
          // The debug format quotes and escapes the text, so a typed line feed prints as \n and
          // stays on one line.
          return fmt::format("{}({:?})", action.name(), payload);
        } else if constexpr (std::is_same_v<T, DisplayPoint>) {
          return fmt::format("{}({}, {})", action.name(), payload.row(), payload.column());
        } else if constexpr (std::is_same_v<T, std::shared_ptr<const std::string>>) {
          // A null pointer prints as an empty quoted string instead of being dereferenced.
          return fmt::format("{}({:?})", action.name(), payload ? *payload : std::string());
        } else if constexpr (std::is_same_v<T, vorn::editor::PasteSource>) {
          return fmt::format("{}(PrimarySelection)", action.name());
        } else {
          // Reached by SelectAction, whose variant index picks the word: index 2 prints
          // "Select(Extend)". The names must keep the order and number of its alternatives, since
          // the lookup has no bounds check.
          static constexpr std::array<std::string_view, 4> kSteps = {"Begin", "Update", "Extend",
                                                                     "End"};
          return fmt::format("{}({})", action.name(), kSteps[payload.index()]);
        }
      },
      action.payload);
}
