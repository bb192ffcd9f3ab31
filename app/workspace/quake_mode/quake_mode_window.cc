/*
 * Keeps one process-wide hotkey window state behind a mutex. Callers replace it, copy it out or
 * change it in place under the lock, and the queries without an argument work on such a copy.
 */
#include "app/workspace/quake_mode/quake_mode_window.h"

#include <mutex>

namespace vorn::quake_mode {
namespace {

std::mutex& state_mutex() {
  static std::mutex mutex;
  return mutex;
}

QuakeModeState& state() {
  static QuakeModeState value = QuakeModeNoWindow{};
  return value;
}

}  // namespace

void set_quake_mode(QuakeModeState next) {
  std::lock_guard lock(state_mutex());
  state() = next;
}

QuakeModeState quake_mode_state() {
  std::lock_guard lock(state_mutex());
  return state();
}

// `f` must not call back into the functions here that take the lock: the mutex is not recursive.
void with_quake_mode_state(base::FunctionRef<void(QuakeModeState&)> f) {
  std::lock_guard lock(state_mutex());
  f(state());
}

std::optional<vuvodo::WindowId> quake_mode_window_id(const QuakeModeState& state) {
  return std::visit(
      [](const auto& s) -> std::optional<vuvodo::WindowId> {
        if constexpr (requires { s.window_id; }) {
          return s.window_id;
        } else {
          return std::nullopt;
        }
      },
      state);
}

std::optional<vuvodo::WindowId> quake_mode_window_id() {
  return quake_mode_window_id(quake_mode_state());
}

bool quake_mode_window_is_open() {
  // One copy serves both tests, so a change between them cannot split the answer.
  const QuakeModeState current = quake_mode_state();
  return std::holds_alternative<QuakeModeOpen>(current) ||
         std::holds_alternative<QuakeModeJustShown>(current);
}

}  // namespace vorn::quake_mode
