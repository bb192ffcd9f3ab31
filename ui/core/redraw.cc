/*
 * Redraws one window: re-renders the invalidated views through its presenter, then builds a scene
 * and hands it to the platform window.
 */
#include <chrono>
#include <utility>

#include "ui/core/draw_frame_time.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

void MutableAppContext::redraw_window(platform::WindowContext& window, WindowId window_id,
                                      std::shared_ptr<RefCell<Presenter>> presenter,
                                      std::optional<WindowInvalidation> invalidation) {
  size_t& redraws = redraw_counts[window_id];
  // The increment runs first, so redraws are counted even without a sender.
  if (redraws++ == 0 && draw_frame_time_sender) {
    // The first redraw since the last drawn frame starts the frame-time measurement.
    next_frame_callbacks[window_id].push_back(
        draw_frame_time_callback(std::chrono::system_clock::now(), *draw_frame_time_sender));
  }
  // Held until return, so code reached from render_view or build_scene that borrows this presenter
  // again stops the program.
  auto borrowed = presenter->borrow_mut();
  if (invalidation) {
    borrowed->invalidate(std::move(*invalidation),
                         [&](EntityId view_id) { return render_view(window_id, view_id); });
  }
  window.render_scene(borrowed->build_scene(window.size(), window.backing_scale_factor(),
                                            thin_strokes, root_view_id(window_id), *this));
}

}  // namespace vuvodo
