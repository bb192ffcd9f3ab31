/*
 * Turns events into log text and answers questions about them by visiting the variant. For the
 * text, Describe picks the fields of the held event, record joins them, and a text overload writes
 * each value. Nothing here changes an event or keeps state.
 */
#include "ui/common/event.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace vuvodo::event {
namespace {

// The text overloads must stand before record: for types such as bool or std::string, the template
// finds only those already declared.
std::string text(const Vector2F& v) { return fmt::format("Vector2F {{ x: {}, y: {} }}", v.x, v.y); }
// A bare string literal would land here too, since pointer to bool beats the conversion to
// std::string.
std::string text(bool b) { return b ? "true" : "false"; }
std::string text(uint32_t n) { return fmt::format("{}", n); }
// The debug form quotes and escapes, so a line break in typed text cannot split a log entry.
std::string text(const std::string& s) { return fmt::format("{:?}", s); }
std::string text(const Keystroke& k) { return fmt::format("{}", k); }
std::string text(const std::vector<std::string>& paths) { return fmt::format("{}", paths); }
std::string text(const KeyEventDetails& d) {
  return fmt::format("KeyEventDetails {{ left_alt: {}, right_alt: {} }}", text(d.left_alt),
                     text(d.right_alt));
}
std::string text(const ModifiersState& m) {
  return fmt::format("ModifiersState {{ alt: {}, cmd: {}, shift: {}, ctrl: {} }}", text(m.alt),
                     text(m.cmd), text(m.shift), text(m.ctrl));
}

// "Name { field: value, ... }" from (name, value) pairs.
template <typename... Fields>
std::string record(std::string_view name, const Fields&... fields) {
  // The comma fold runs left to right, so fields keep their argument order and only the first goes
  // without a separator. A TypedCharacters holding hi becomes TypedCharacters { chars: "hi" }.
  std::string out = fmt::format("{} {{ ", name);
  bool first = true;
  ((out += (first ? "" : ", ") + std::string(fields.first) + ": " + text(fields.second),
    first = false),
   ...);
  return out + " }";
}

// The pair refers to the value without copying it, so it must not outlive the event it describes.
template <typename T>
std::pair<const char*, const T&> field(const char* name, const T& value) {
  return {name, value};
}

// Needs an overload for every alternative of Event; std::visit does not compile if one is missing.
struct Describe {
  std::string operator()(const KeyDown& e) const {
    return record("KeyDown", field("keystroke", e.keystroke), field("chars", e.chars),
                  field("details", e.details), field("is_composing", e.is_composing));
  }
  std::string operator()(const ScrollWheel& e) const {
    return record("ScrollWheel", field("position", e.position), field("delta", e.delta),
                  field("precise", e.precise));
  }
  std::string operator()(const LeftMouseDown& e) const { return clicked("LeftMouseDown", e); }
  std::string operator()(const LeftMouseUp& e) const { return pointer("LeftMouseUp", e); }
  std::string operator()(const LeftMouseDragged& e) const { return pointer("LeftMouseDragged", e); }
  std::string operator()(const MiddleMouseDown& e) const { return clicked("MiddleMouseDown", e); }
  std::string operator()(const RightMouseDown& e) const { return clicked("RightMouseDown", e); }
  std::string operator()(const MouseMoved& e) const { return pointer("MouseMoved", e); }
  std::string operator()(const ModifierStateChanged& e) const {
    return record("ModifierStateChanged", field("mouse_position", e.mouse_position),
                  field("modifiers", e.modifiers));
  }
  std::string operator()(const TypedCharacters& e) const {
    return record("TypedCharacters", field("chars", e.chars));
  }
  std::string operator()(const DragAndDropFiles& e) const {
    return record("DragAndDropFiles", field("paths", e.paths));
  }

  template <typename E>
  static std::string pointer(std::string_view name, const E& e) {
    return record(name, field("position", e.position), field("cmd", e.cmd),
                  field("shift", e.shift));
  }
  // Differs from pointer by the click count, which the button-down events carry and the release,
  // drag and move events lack.
  template <typename E>
  static std::string clicked(std::string_view name, const E& e) {
    return record(name, field("position", e.position), field("cmd", e.cmd), field("shift", e.shift),
                  field("click_count", e.click_count));
  }
};

}  // namespace

std::string debug_string(const Event& event) { return std::visit(Describe{}, event); }

std::optional<Vector2F> position(const Event& event) {
  return std::visit(
      [](const auto& variant) -> std::optional<Vector2F> {
        // Chosen at compile time by the member's name, so a new event with a position field is
        // covered without a change here. ModifierStateChanged calls its field mouse_position and
        // therefore yields nothing.
        if constexpr (requires { variant.position; }) {
          return variant.position;
        } else {
          return std::nullopt;
        }
      },
      event);
}

// Unlike position, this list is kept by hand: a new pointer event counts as not coverable until it
// is added.
bool is_coverable(const Event& event) {
  return std::holds_alternative<ScrollWheel>(event) ||
         std::holds_alternative<LeftMouseDown>(event) ||
         std::holds_alternative<LeftMouseUp>(event) ||
         std::holds_alternative<LeftMouseDragged>(event) ||
         std::holds_alternative<MiddleMouseDown>(event) ||
         std::holds_alternative<RightMouseDown>(event);
}

}  // namespace vuvodo::event
