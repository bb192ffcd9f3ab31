#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ui/common/geometry.h"
#include "ui/common/keystroke.h"

namespace vuvodo::event {

// Which option key is held during a key press.
struct KeyEventDetails {
  bool left_alt = false;
  bool right_alt = false;
  friend bool operator==(const KeyEventDetails&, const KeyEventDetails&) = default;
};

struct ModifiersState {
  bool alt = false;
  bool cmd = false;
  bool shift = false;
  bool ctrl = false;
  friend bool operator==(const ModifiersState&, const ModifiersState&) = default;
};

// Positions are in logical pixels from the top-left corner of the window's content area.
struct KeyDown {
  Keystroke keystroke;
  std::string chars;
  KeyEventDetails details;
  bool is_composing = false;
  friend bool operator==(const KeyDown&, const KeyDown&) = default;
};
struct ScrollWheel {
  Vector2F position;
  Vector2F delta;
  bool precise = false;
  friend bool operator==(const ScrollWheel&, const ScrollWheel&) = default;
};
struct LeftMouseDown {
  Vector2F position;
  bool cmd = false;
  bool shift = false;
  uint32_t click_count = 0;
  friend bool operator==(const LeftMouseDown&, const LeftMouseDown&) = default;
};
struct LeftMouseUp {
  Vector2F position;
  bool cmd = false;
  bool shift = false;
  friend bool operator==(const LeftMouseUp&, const LeftMouseUp&) = default;
};
struct LeftMouseDragged {
  Vector2F position;
  bool cmd = false;
  bool shift = false;
  friend bool operator==(const LeftMouseDragged&, const LeftMouseDragged&) = default;
};
struct MiddleMouseDown {
  Vector2F position;
  bool cmd = false;
  bool shift = false;
  uint32_t click_count = 0;
  friend bool operator==(const MiddleMouseDown&, const MiddleMouseDown&) = default;
};
struct RightMouseDown {
  Vector2F position;
  bool cmd = false;
  bool shift = false;
  uint32_t click_count = 0;
  friend bool operator==(const RightMouseDown&, const RightMouseDown&) = default;
};
struct MouseMoved {
  Vector2F position;
  bool cmd = false;
  bool shift = false;
  friend bool operator==(const MouseMoved&, const MouseMoved&) = default;
};
struct ModifierStateChanged {
  Vector2F mouse_position;
  ModifiersState modifiers;
  friend bool operator==(const ModifierStateChanged&, const ModifierStateChanged&) = default;
};
// Text committed by the input method.
struct TypedCharacters {
  std::string chars;
  friend bool operator==(const TypedCharacters&, const TypedCharacters&) = default;
};
struct DragAndDropFiles {
  std::vector<std::string> paths;
  friend bool operator==(const DragAndDropFiles&, const DragAndDropFiles&) = default;
};

using Event = std::variant<KeyDown, ScrollWheel, LeftMouseDown, LeftMouseUp, LeftMouseDragged,
                           MiddleMouseDown, RightMouseDown, MouseMoved, ModifierStateChanged,
                           TypedCharacters, DragAndDropFiles>;

// Where the pointer is for the scroll-wheel and mouse variants; none for the others.
std::optional<Vector2F> position(const Event& event);

// The pointer events that a layer painted above the receiver covers: the wheel and the button
// events, not a mere move.
bool is_coverable(const Event& event);

// The variant name and its fields by name, in order: "MouseMoved { position: ..., ... }".
std::string debug_string(const Event& event);

}  // namespace vuvodo::event

namespace vuvodo {
using event::Event;
}  // namespace vuvodo
