#pragma once

#include <cstdint>

namespace vorn::editor {

// What an edit was, as the undo stack records it: it decides which edits merge into one step.
enum class EditKind : std::uint8_t {
  UserInsert = 0,
  SelectionChange = 1,
  Yank = 2,
  CutWordLeft = 3,
  ClearBuffer = 4,
  DeleteWordLeft = 5,
  DeleteWordRight = 6,
  CutWordRight = 7,
  TabSpaces = 8,
  Indent = 9,
  Unindent = 10,
  CompletionInsert = 11,
  InsertSelected = 12,
  SystemInsert = 13,
  UserInsertSpace = 14,
  Newline = 15,
  Backspace = 16,
  Delete = 17,
  InsertAutosuggestion = 18,
  CutAll = 19,
  DeleteAll = 20,
  ClearAndCopyLines = 21,
  ClearLines = 22,
  SetText = 23,
  Paste = 24,
  Fresh = 25,
};

// Kinds whose every record is an undo step of its own (bit k for kind k).
inline constexpr std::uint32_t kNeverMergingKinds = 0x1FCB8E4;

inline bool never_merges(EditKind kind) {
  const auto value = static_cast<std::uint32_t>(kind);
  return value <= 24 && (kNeverMergingKinds >> value & 1) != 0;
}

}  // namespace vorn::editor
