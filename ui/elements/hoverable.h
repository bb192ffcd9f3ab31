/*
 * Declares a wrapper that adds click, hover and cursor behaviour to one child. It is built from a
 * shared state handle and a builder function, then configured by chained calls on the temporary
 * before being boxed. The callbacks and the recorded position belong to this element, while the
 * pressed and hovered flags belong to the handle, so a rebuilt element continues where the
 * previous one stopped.
 */
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

#include "ui/common/cursor.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo {

// Makes its child clickable and hoverable, keeping the pointer's state in a `MouseState` that
// outlives the frame; the child is built from that state so it can look hovered or pressed.
class Hoverable final : public WrapperElement {
 public:
  using HoverCallback = std::function<void(bool, EventContext&, const AppContext&, Vector2F)>;
  using ClickCallback = std::function<void(EventContext&, const AppContext&, Vector2F)>;

  // Builds the child with the state locked; the builder must not build another Hoverable on
  // the same handle.
  template <typename Builder>
  Hoverable(MouseStateHandle mouse_state, Builder&& builder)
      : WrapperElement(to_box(builder(*mouse_state.lock()))),
        mouse_state_(std::move(mouse_state)) {}

  // This and the other setters return a reference to the same object, not a new one; a chain on a
  // temporary has to be consumed within the same expression.
  Hoverable&& on_hover(HoverCallback callback) && { return set(on_hover_, std::move(callback)); }
  Hoverable&& on_click(ClickCallback callback) && { return set(on_click_, std::move(callback)); }
  // Fires on the press whose click count is exactly 2, without waiting for the release.
  Hoverable&& on_double_click(ClickCallback callback) && {
    return set(on_double_click_, std::move(callback));
  }
  // Middle and right clicks fire on the press, unlike on_click, which needs a release inside as
  // well.
  Hoverable&& on_middle_click(ClickCallback callback) && {
    return set(on_middle_click_, std::move(callback));
  }
  Hoverable&& on_right_click(ClickCallback callback) && {
    return set(on_right_click_, std::move(callback));
  }
  Hoverable&& with_hover_in_delay(std::chrono::nanoseconds delay) && {
    hover_in_delay_ = delay;
    return std::move(*this);
  }
  Hoverable&& with_cursor(Cursor cursor) && {
    cursor_ = cursor;
    return std::move(*this);
  }
  // Stops the reactions of this element only; the child still receives events and its answer is
  // passed up.
  Hoverable&& disable() && {
    disabled_ = true;
    return std::move(*this);
  }

  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  std::optional<ElementOrigin> origin() const override { return origin_; }
  bool dispatch_event(const DispatchedEvent& event, EventContext& cx,
                      const AppContext& app) override;

 private:
  // Lets a builder return either a finished box or a plain element.
  static ElementBox to_box(ElementBox box) { return box; }
  template <ElementType E>
  static ElementBox to_box(E element) {
    return boxed(std::move(element));
  }
  template <typename Slot, typename Callback>
  Hoverable&& set(Slot& slot, Callback callback) {
    slot = std::move(callback);
    return std::move(*this);
  }

  bool is_inside(Vector2F position, const EventContext& cx) const;
  bool is_covered(Vector2F position, const EventContext& cx) const;
  bool handle_mouse_moved(Vector2F position, EventContext& cx, const AppContext& app);
  bool handle_mouse_moved_no_delay(Vector2F position, EventContext& cx, const AppContext& app);
  bool click(const ClickCallback& callback, Vector2F position, EventContext& cx,
             const AppContext& app);

  // Initialised after the base class, whose initialiser still reads the constructor parameter; the
  // move is therefore harmless to the builder call.
  MouseStateHandle mouse_state_;
  // Empty until paint; hit tests then answer false.
  std::optional<ElementOrigin> origin_;
  HoverCallback on_hover_;
  ClickCallback on_click_;
  ClickCallback on_double_click_;
  ClickCallback on_middle_click_;
  ClickCallback on_right_click_;
  // Empty means that hover starts with the first move inside.
  std::optional<std::chrono::nanoseconds> hover_in_delay_;
  // The last layer that existed when the child had been painted; empty until then, which counts as
  // not covered.
  std::optional<uint16_t> top_layer_index_;
  bool disabled_ = false;
  std::optional<Cursor> cursor_;
};

}  // namespace vuvodo
