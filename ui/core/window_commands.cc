/*
 * Passes window commands and new bounds from the store to the platform window with the given id,
 * doing nothing when that window is not open.
 */
#include "ui/core/mutable_app_context.h"

namespace vuvodo {
namespace {

// Null for an unknown id and also for a record whose platform window has expired. The returned
// pointer keeps the window alive during the caller's call.
std::shared_ptr<platform::Window> platform_window_if_open(const MutableAppContext& store,
                                                          WindowId window_id) {
  auto window = store.windows.find(window_id);
  return window != store.windows.end() ? window->second.platform_window.lock() : nullptr;
}

}  // namespace

void MutableAppContext::perform_window_command(WindowId window_id,
                                               platform::WindowCommand command) {
  if (auto window = platform_window_if_open(*this, window_id)) {
    window->perform(command);
  }
}

void MutableAppContext::set_window_bounds(WindowId window_id, RectF bounds) {
  if (auto window = platform_window_if_open(*this, window_id)) {
    window->set_bounds(bounds);
  }
}

}  // namespace vuvodo
