#pragma once

#include <memory>
#include <vector>

#include "ui/platform/window.h"

namespace vuvodo::headless {

// A window without a screen: it records what the framework gives it, and tests play the
// platform's part by calling the methods below.
class HeadlessWindow final : public platform::Window,
                             public platform::WindowContext,
                             public std::enable_shared_from_this<HeadlessWindow> {
 public:
  explicit HeadlessWindow(platform::WindowOptions options);

  // platform::Window
  void on_resize(base::UniqueFunction<void(platform::WindowContext&)> callback) override;
  void on_move(base::UniqueFunction<void(RectF)> callback) override;
  void on_standard_action(base::UniqueFunction<void(StandardAction)> callback) override;
  void on_will_close(base::UniqueFunction<void()> callback) override;
  void on_event(base::UniqueFunction<bool(Event)> callback) override;
  void on_frame_drawn(base::UniqueFunction<void()> callback) override;
  void perform(platform::WindowCommand command) override { commands_.push_back(command); }
  // Recorded; the frame reports come from the test, through move_to and resize.
  void set_bounds(RectF bounds) override { requested_bounds_.push_back(bounds); }
  platform::WindowContext& as_ctx() override { return *this; }
  bool dispatch_event(Event event) override;

  // platform::WindowContext
  Vector2F size() const override { return size_; }
  Vector2F origin() const override { return origin_; }
  float backing_scale_factor() const override { return scale_factor_; }
  void render_scene(SharedScene scene) override;

  // The platform's side.
  void resize(Vector2F size, float scale_factor);
  void move_to(RectF frame);
  void send_standard_action(StandardAction action);
  // Presents the pending scene and reports the drawn frame.
  void draw_frame();
  // Reports the coming close, then drops every callback, as a closed native window does.
  void close();

  const platform::WindowOptions& options() const { return options_; }
  // How many scenes the window was given, and the last of them; only the last is kept, as a
  // real window keeps only what it shows.
  size_t scene_count() const { return scene_count_; }
  const SharedScene& last_scene() const { return last_scene_; }
  bool has_pending_scene() const { return has_pending_scene_; }
  // Every window-manager command asked of the window, in order.
  const std::vector<platform::WindowCommand>& commands() const { return commands_; }
  const std::vector<RectF>& requested_bounds() const { return requested_bounds_; }

 private:
  platform::WindowOptions options_;
  Vector2F size_;
  Vector2F origin_;
  float scale_factor_ = 1;
  size_t scene_count_ = 0;
  SharedScene last_scene_;
  bool has_pending_scene_ = false;
  std::vector<platform::WindowCommand> commands_;
  std::vector<RectF> requested_bounds_;

  base::UniqueFunction<void(platform::WindowContext&)> resize_callback_;
  base::UniqueFunction<void(RectF)> move_callback_;
  base::UniqueFunction<void(StandardAction)> standard_action_callback_;
  base::UniqueFunction<void()> will_close_callback_;
  base::UniqueFunction<bool(Event)> event_callback_;
  base::UniqueFunction<void()> frame_drawn_callback_;
};

}  // namespace vuvodo::headless
