#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "base/unique_function.h"
#include "ui/common/event.h"
#include "ui/common/geometry.h"
#include "ui/common/standard_action.h"
#include "ui/fonts/cache.h"
#include "ui/scene/scene.h"

namespace vuvodo::platform {

enum class WindowStyle : uint8_t {
  // Placed at the bounds (or cascaded), made key and ordered front.
  Normal = 0,
  // Neither placed nor ordered front.
  Hidden = 1,
  // The global-hotkey panel: borderless, always on top.
  Pinned = 2,
};

// What the window manager does to a window for the standard menu items.
enum class WindowCommand : uint8_t {
  Minimize = 0,
  // Maximizes the window, or restores it when it is maximized.
  ToggleMaximized = 1,
  // Desktop full screen, or back to the window it was.
  ToggleFullScreen = 2,
  Raise = 3,
  Hide = 4,
  // Orders the window front, makes it key and brings the application forward.
  ShowAndFocus = 5,
  // Marks the window as wanting the user (the window manager's urgency hint) until it is
  // focused; nothing while it has the keyboard.
  RequestAttention = 6,
};

// What a new window asks of the platform.
struct WindowOptions {
  // In screen coordinates; absent lets the platform choose.
  std::optional<RectF> bounds;
  std::shared_ptr<fonts::Cache> font_cache;
  bool hide_title_bar = false;
  WindowStyle style = WindowStyle::Normal;
  // The content is never made smaller, in logical pixels; zero for no limit.
  Vector2F minimum_size{0, 0};
};

// What a platform window tells about itself and how it is given frames.
class WindowContext {
 public:
  virtual ~WindowContext() = default;

  // The content size in logical pixels.
  virtual Vector2F size() const = 0;
  virtual Vector2F origin() const = 0;
  virtual float backing_scale_factor() const = 0;
  // Keeps the scene as the pending frame and schedules a display pass.
  virtual void render_scene(SharedScene scene) = 0;
};

// A native window. Each setter keeps one callback of its kind and drops the previous one.
class Window {
 public:
  virtual ~Window() = default;

  virtual void on_resize(base::UniqueFunction<void(WindowContext&)> callback) = 0;
  // Called with the window's new frame.
  virtual void on_move(base::UniqueFunction<void(RectF)> callback) = 0;
  virtual void on_standard_action(base::UniqueFunction<void(StandardAction)> callback) = 0;
  virtual void on_will_close(base::UniqueFunction<void()> callback) = 0;
  // The callback's result tells whether the framework handled the event.
  virtual void on_event(base::UniqueFunction<bool(Event)> callback) = 0;
  virtual void on_frame_drawn(base::UniqueFunction<void()> callback) = 0;

  virtual void perform(WindowCommand command) = 0;
  // Moves and resizes the window; the move and resize callbacks report it as the platform does.
  virtual void set_bounds(RectF bounds) = 0;

  virtual WindowContext& as_ctx() = 0;
  // Hands the event to the event callback; false when there is none.
  virtual bool dispatch_event(Event event) = 0;
};

}  // namespace vuvodo::platform
