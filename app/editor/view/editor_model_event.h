#pragma once

#include <string>
#include <variant>

namespace vorn::editor {

// The buffer reported an edit; true only for text the user typed.
struct Edited {
  bool from_typing = false;
  friend bool operator==(const Edited&, const Edited&) = default;
};
struct SelectionsChanged {
  friend bool operator==(const SelectionsChanged&, const SelectionsChanged&) = default;
};
// A shell-style cut removed this text; the view keeps it for yanking.
struct ShellCut {
  std::string text;
  friend bool operator==(const ShellCut&, const ShellCut&) = default;
};

using EditorModelEvent = std::variant<Edited, SelectionsChanged, ShellCut>;

}  // namespace vorn::editor
