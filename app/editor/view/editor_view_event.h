/*
 * Defines the messages an editor view sends out, one struct per kind, gathered in a variant that
 * receivers take apart by type. Most structs are empty because the type is the whole message; the
 * rest carry the detail a receiver can't work out from the type. The variant lists its
 * alternatives in the order the structs are declared, so a new event has to be added in both
 * places.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "app/editor/display_point.h"

namespace vorn::editor {

enum class NavigationKey : std::uint8_t { Tab = 0, ShiftTab = 1, Up = 2, Down = 3 };

// What an editor view tells its embedder, in tag order.
namespace view_event {
struct FocusedByMouse {};
struct Edited {
  bool from_typing = false;
};
struct Blurred {};
struct SelectionsChanged {};
struct AutosuggestionInserted {
  bool whole = false;
  // The text's length in characters before the insertion.
  std::size_t chars_before = 0;
};
struct Navigate {
  NavigationKey key;
};
struct Enter {};
struct Newline {};
struct ClearBuffer {};
struct CmdUp {};
struct EmptyCopy {};
struct Escape {};
struct UnhandledModifierKey {
  // Copies of the event share one immutable string; a default-made event holds a null pointer.
  std::shared_ptr<const std::string> keystroke;
};
struct ClearParentSelections {};
struct CmdEnter {};
struct TryToShowXRay {
  std::optional<DisplayPoint> point;
};
struct HideXRay {};
}  // namespace view_event

using EditorViewEvent =
    std::variant<view_event::FocusedByMouse, view_event::Edited, view_event::Blurred,
                 view_event::SelectionsChanged, view_event::AutosuggestionInserted,
                 view_event::Navigate, view_event::Enter, view_event::Newline,
                 view_event::ClearBuffer, view_event::CmdUp, view_event::EmptyCopy,
                 view_event::Escape, view_event::UnhandledModifierKey,
                 view_event::ClearParentSelections, view_event::CmdEnter, view_event::TryToShowXRay,
                 view_event::HideXRay>;

}  // namespace vorn::editor
