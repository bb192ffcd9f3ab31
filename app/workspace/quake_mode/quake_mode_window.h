#pragma once

#include <optional>
#include <variant>

#include "base/function_ref.h"
#include "ui/common/entity_id.h"

namespace vorn::quake_mode {

// Shown, and active ever since it was shown.
struct QuakeModeOpen {
  vuvodo::WindowId window_id;
  friend bool operator==(const QuakeModeOpen&, const QuakeModeOpen&) = default;
};
// Just created or shown: showing it moves the active window, and that first move must not hide
// it again.
struct QuakeModeJustShown {
  vuvodo::WindowId window_id;
  friend bool operator==(const QuakeModeJustShown&, const QuakeModeJustShown&) = default;
};
struct QuakeModeHidden {
  vuvodo::WindowId window_id;
  friend bool operator==(const QuakeModeHidden&, const QuakeModeHidden&) = default;
};
struct QuakeModeNoWindow {
  friend bool operator==(const QuakeModeNoWindow&, const QuakeModeNoWindow&) = default;
};

// The hotkey window's state, by discriminant. The window it names may have been closed since.
using QuakeModeState =
    std::variant<QuakeModeOpen, QuakeModeJustShown, QuakeModeHidden, QuakeModeNoWindow>;

// The state is process-wide; each call below holds its lock for the call's length.
void set_quake_mode(QuakeModeState state);
QuakeModeState quake_mode_state();
// Runs `f` on the state under the lock, for a read and a write that must not be split.
void with_quake_mode_state(base::FunctionRef<void(QuakeModeState&)> f);

// None for `QuakeModeNoWindow`.
std::optional<vuvodo::WindowId> quake_mode_window_id(const QuakeModeState& state);
std::optional<vuvodo::WindowId> quake_mode_window_id();
// Open or just shown.
bool quake_mode_window_is_open();

}  // namespace vorn::quake_mode
