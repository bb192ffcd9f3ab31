/*
 * Keeps the callbacks the framework installs and calls them when a test plays the platform's part.
 * State is updated before its callback runs, so a callback that reads the window sees the new
 * values. An event with no callback installed still changes the state but is reported to nobody.
 */
#include "ui/platform/headless/headless_window.h"

#include <utility>

namespace vuvodo::headless {
namespace {

// The size a window gets when the framework asks for no bounds.
constexpr Vector2F kDefaultSize{1024, 768};

}  // namespace

HeadlessWindow::HeadlessWindow(platform::WindowOptions options) : options_(std::move(options)) {
  // Bounds hold two corners: {10, 20} to {110, 80} gives origin {10, 20} and size {100, 60}.
  if (options_.bounds) {
    origin_ = options_.bounds->min;
    size_ = {options_.bounds->max.x - options_.bounds->min.x,
             options_.bounds->max.y - options_.bounds->min.y};
  } else {
    size_ = kDefaultSize;
  }
}

void HeadlessWindow::on_resize(base::UniqueFunction<void(platform::WindowContext&)> callback) {
  resize_callback_ = std::move(callback);
}
void HeadlessWindow::on_move(base::UniqueFunction<void(RectF)> callback) {
  move_callback_ = std::move(callback);
}
void HeadlessWindow::on_standard_action(base::UniqueFunction<void(StandardAction)> callback) {
  standard_action_callback_ = std::move(callback);
}
void HeadlessWindow::on_will_close(base::UniqueFunction<void()> callback) {
  will_close_callback_ = std::move(callback);
}
void HeadlessWindow::on_event(base::UniqueFunction<bool(Event)> callback) {
  event_callback_ = std::move(callback);
}
void HeadlessWindow::on_frame_drawn(base::UniqueFunction<void()> callback) {
  frame_drawn_callback_ = std::move(callback);
}

bool HeadlessWindow::dispatch_event(Event event) {
  return event_callback_ ? event_callback_(std::move(event)) : false;
}

// A scene given before the last one was drawn replaces it, yet both are counted.
void HeadlessWindow::render_scene(SharedScene scene) {
  last_scene_ = std::move(scene);
  ++scene_count_;
  has_pending_scene_ = true;
}

void HeadlessWindow::resize(Vector2F size, float scale_factor) {
  size_ = size;
  scale_factor_ = scale_factor;
  if (resize_callback_) {
    resize_callback_(*this);
  }
}

// Only the origin is taken from the frame; a new size has to come through resize.
void HeadlessWindow::move_to(RectF frame) {
  origin_ = frame.min;
  if (move_callback_) {
    move_callback_(frame);
  }
}

void HeadlessWindow::send_standard_action(StandardAction action) {
  if (standard_action_callback_) {
    standard_action_callback_(action);
  }
}

void HeadlessWindow::draw_frame() {
  // Cleared before the callback, so a scene rendered from inside it stays pending for the next
  // frame.
  has_pending_scene_ = false;
  if (frame_drawn_callback_) {
    frame_drawn_callback_();
  }
}

void HeadlessWindow::close() {
  // Closing drops the framework's references to this window; stay alive until done.
  auto self = weak_from_this().lock();
  // The slots are emptied only after this returns, so the callback isn't destroyed while it runs.
  if (will_close_callback_) {
    will_close_callback_();
  }
  resize_callback_ = nullptr;
  move_callback_ = nullptr;
  standard_action_callback_ = nullptr;
  will_close_callback_ = nullptr;
  event_callback_ = nullptr;
  frame_drawn_callback_ = nullptr;
}

}  // namespace vuvodo::headless
