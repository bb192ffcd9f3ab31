#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "base/unique_function.h"
#include "ui/common/keystroke.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Attaches callbacks to raw input over its child's visible area. The child has priority: an
// event it handles reaches no callback here. Keeps nothing between frames.
class EventHandler final : public WrapperElement {
 public:
  using MouseCallback = base::UniqueFunction<void(EventContext&, const AppContext&, Vector2F)>;
  using KeyCallback =
      base::UniqueFunction<void(EventContext&, const AppContext&, const Keystroke&)>;

  explicit EventHandler(ElementBox child) : WrapperElement(std::move(child)) {}
  template <ElementType E>
  explicit EventHandler(E child) : EventHandler(boxed(std::move(child))) {}

  EventHandler&& on_keydown(KeyCallback callback) && {
    on_keydown_.callback = std::move(callback);
    return std::move(*this);
  }
  // The keydown callback records keystrokes: while this is painted, keys reach it before the
  // menus' key equivalents.
  EventHandler&& recording_keystrokes() && {
    records_keystrokes_ = true;
    return std::move(*this);
  }
  EventHandler&& on_left_mouse_down(MouseCallback callback) && {
    return std::move(*this).set(on_left_mouse_down_, std::move(callback));
  }
  EventHandler&& on_left_mouse_up(MouseCallback callback) && {
    return std::move(*this).set(on_left_mouse_up_, std::move(callback));
  }
  EventHandler&& on_middle_mouse_down(MouseCallback callback) && {
    return std::move(*this).set(on_middle_mouse_down_, std::move(callback));
  }
  EventHandler&& on_right_mouse_down(MouseCallback callback) && {
    return std::move(*this).set(on_right_mouse_down_, std::move(callback));
  }
  EventHandler&& on_mouse_moved(MouseCallback callback) && {
    return std::move(*this).set(on_mouse_moved_, std::move(callback));
  }
  EventHandler&& on_mouse_over(MouseCallback callback) && {
    return std::move(*this).set(on_mouse_over_, std::move(callback));
  }
  EventHandler&& on_left_mouse_dragged(MouseCallback callback) && {
    return std::move(*this).set(on_left_mouse_dragged_, std::move(callback));
  }

  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<ElementOrigin> origin() const override { return origin_; }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

 private:
  // A callback that may not be entered again while it runs.
  template <typename Callback>
  struct Slot {
    Callback callback;
    bool running = false;
  };
  using MouseSlot = Slot<MouseCallback>;

  EventHandler&& set(MouseSlot& slot, MouseCallback callback) && {
    slot.callback = std::move(callback);
    return std::move(*this);
  }
  // Calls the slot's callback when the position lies in the child's visible area.
  bool dispatch_callback(MouseSlot& slot, EventContext& cx, Vector2F position,
                         const AppContext& app);

  MouseSlot on_left_mouse_down_;
  MouseSlot on_left_mouse_up_;
  MouseSlot on_middle_mouse_down_;
  MouseSlot on_right_mouse_down_;
  MouseSlot on_mouse_moved_;
  MouseSlot on_mouse_over_;
  MouseSlot on_left_mouse_dragged_;
  Slot<KeyCallback> on_keydown_;
  bool records_keystrokes_ = false;
  std::optional<ElementOrigin> origin_;
  std::optional<uint16_t> top_layer_index_;
};

}  // namespace vuvodo
