#pragma once

#include <variant>

#include "ui/common/entity_id.h"

namespace vorn::settings {

// The application is in the background, or hidden, or starting.
struct LifecycleInactive {
  friend bool operator==(const LifecycleInactive&, const LifecycleInactive&) = default;
};
// The application is active and this window of ours is its key window.
struct LifecycleActive {
  vuvodo::WindowId key_window;
  friend bool operator==(const LifecycleActive&, const LifecycleActive&) = default;
};

// Kept in a value channel; the active variant is the second one.
using Lifecycle = std::variant<LifecycleInactive, LifecycleActive>;

inline bool is_active_in(const Lifecycle& lifecycle, vuvodo::WindowId window_id) {
  const auto* active = std::get_if<LifecycleActive>(&lifecycle);
  return active != nullptr && active->key_window == window_id;
}

}  // namespace vorn::settings
