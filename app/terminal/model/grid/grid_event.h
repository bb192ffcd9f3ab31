#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace vorn::terminal {

enum class ClipboardKind { Clipboard, Selection };

// Turns the clipboard's text into the OSC 52 reply that answers a clipboard read.
using ClipboardReplyFormatter = std::shared_ptr<const std::function<std::string(std::string_view)>>;

namespace grid_event {
// A mouse reporting mode was set or cleared; the view reads the mode bits again.
struct MouseModeChanged {};
struct ClipboardStore {
  ClipboardKind kind;
  std::string text;
};
struct ClipboardLoad {
  ClipboardKind kind;
  ClipboardReplyFormatter formatter;
};
struct CursorBlinkingChanged {
  bool blinking;
};
struct Bell {};
}  // namespace grid_event

using GridEvent = std::variant<grid_event::MouseModeChanged, grid_event::ClipboardStore,
                               grid_event::ClipboardLoad, grid_event::CursorBlinkingChanged,
                               grid_event::Bell>;

// Where a grid handler sends its events; sending never blocks.
class EventListener {
 public:
  virtual ~EventListener() = default;
  virtual void send_event(GridEvent event) = 0;
};

}  // namespace vorn::terminal
