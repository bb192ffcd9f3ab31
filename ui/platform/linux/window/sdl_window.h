#pragma once

#include <SDL.h>

#include <optional>

#include "base/error.h"
#include "base/timer_queue.h"
#include "ui/common/entity_id.h"
#include "ui/platform/linux/renderer/retained_frame.h"
#include "ui/platform/linux/window/input_converter.h"
#include "ui/platform/linux/window/screen_part_copy.h"
#include "ui/platform/linux/window/window_set.h"
#include "ui/platform/window.h"

namespace vuvodo::linux_platform {

// A native window (or, with the pinned style, the global-hotkey panel) drawn through the shared
// GL context. Scenes given to it are drawn once per loop turn, after the turn's events.
class SdlWindow final : public platform::Window, public platform::WindowContext {
 public:
  static base::Result<std::unique_ptr<SdlWindow>> open(WindowSet& windows, WindowId id,
                                                       platform::WindowOptions options);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // platform::Window
  void on_resize(base::UniqueFunction<void(platform::WindowContext&)> callback) override;
  void on_move(base::UniqueFunction<void(RectF)> callback) override;
  void on_standard_action(base::UniqueFunction<void(StandardAction)> callback) override;
  void on_will_close(base::UniqueFunction<void()> callback) override;
  void on_event(base::UniqueFunction<bool(Event)> callback) override;
  void on_frame_drawn(base::UniqueFunction<void()> callback) override;
  void perform(platform::WindowCommand command) override;
  void set_bounds(RectF bounds) override;
  platform::WindowContext& as_ctx() override { return *this; }
  bool dispatch_event(Event event) override;

  // platform::WindowContext
  Vector2F size() const override;
  Vector2F origin() const override;
  float backing_scale_factor() const override;
  void render_scene(SharedScene scene) override;

  WindowId id() const { return id_; }
  SDL_Window* sdl_window() const { return window_; }
  // Presents the pending scene, if any, and reports the drawn frame; a window uncovered since
  // shows its last scene again, whole.
  void draw_if_pending(SDL_GLContext context);
  // Delivers a key-down whose text never came.
  void flush_input();
  bool is_composing() const { return input_.is_composing(); }
  void end_composition() { input_.end_composition(); }

 private:
  SdlWindow(WindowSet& windows, WindowId id, SDL_Window* window,
            std::shared_ptr<fonts::Cache> fonts, Vector2I minimum);
  void handle(const SDL_Event& event);
  // Dispatches the event; a key-down the framework leaves alone types its committed text.
  void deliver(ConvertedInput input);
  // While the left button is held still after a drag, the last drag is repeated every 16 ms
  // (a selection keeps scrolling); a newer drag or the button's release ends the repeats.
  void schedule_synthetic_drag(event::LeftMouseDragged drag);
  RectF frame() const;
  float ui_scale() const { return windows_.app().ui_scale(); }
  // Makes the window's GL surface current, its back buffer sized as the window now is.
  bool bind_surface(SDL_GLContext context);
  Vector2I drawable_size() const;
  // Where the surface copies parts of its back buffer to the screen, the back buffer itself is
  // the kept picture: it is never swapped but to resize it.
  bool picture_in_back_buffer() const { return screen_part_copy_ && *screen_part_copy_; }
  // Draws the scene into the kept picture and brings the screen up to it: only the redrawn
  // parts where the screen still holds the last picture, else the whole.
  void show_next_picture(const SharedScene& scene, Vector2I size);

  WindowSet& windows_;
  WindowId id_;
  SDL_Window* window_;
  std::shared_ptr<fonts::Cache> fonts_;
  // The smallest content size in pixels, zero for none.
  Vector2I minimum_;
  SharedScene pending_;
  // Made on the first frame, in the back buffer or in a framebuffer of its own; its GL objects
  // go while the window's surface is current.
  std::unique_ptr<RetainedFrame> picture_;
  // Uncovered since the last present: the window system may have dropped its pixels.
  bool exposed_ = false;
  // The drawable's size when the screen last got the whole picture; none once the window has
  // changed size since, when only a whole picture may be shown.
  std::optional<Vector2I> screen_size_;
  // Looked up with the window's surface first current; empty where frames always swap.
  std::optional<std::optional<ScreenPartCopy>> screen_part_copy_;
  // ScreenPartCopy::refused() when the screen last got the whole picture: a copy refused since
  // left parts of it out.
  uint64_t refused_copies_seen_ = 0;
  InputConverter input_;
  uint64_t synthetic_drag_generation_ = 0;
  base::TimerHandle synthetic_drag_;

  base::UniqueFunction<void(platform::WindowContext&)> resize_callback_;
  base::UniqueFunction<void(RectF)> move_callback_;
  base::UniqueFunction<void(StandardAction)> standard_action_callback_;
  base::UniqueFunction<void()> will_close_callback_;
  base::UniqueFunction<bool(Event)> event_callback_;
  base::UniqueFunction<void()> frame_drawn_callback_;
};

}  // namespace vuvodo::linux_platform
