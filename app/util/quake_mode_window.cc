/*
 * Keeps one optional window record behind one mutex; both are function-local statics, so they
 * exist from their first use.
 */
#include "app/util/quake_mode_window.h"

#include <mutex>

namespace vorn::util {
namespace {

std::mutex& state_mutex() {
  static std::mutex mutex;
  return mutex;
}

std::optional<QuakeModeWindow>& state() {
  static std::optional<QuakeModeWindow> window;
  return window;
}

}  // namespace

// Passing `std::nullopt` clears the record.
void set_quake_mode_window(std::optional<QuakeModeWindow> window) {
  std::lock_guard lock(state_mutex());
  state() = window;
}

std::optional<vuvodo::WindowId> quake_mode_window_id() {
  std::lock_guard lock(state_mutex());
  if (!state()) {
    return std::nullopt;
  }
  // The id is given even when the window is recorded as not open.
  return state()->id;
}

bool quake_mode_window_is_open() {
  std::lock_guard lock(state_mutex());
  return state() && state()->is_open;
}

}  // namespace vorn::util
