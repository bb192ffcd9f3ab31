#pragma once

#include <optional>

#include "ui/common/entity_id.h"

namespace vorn::settings {

// Whether the application is the active one and which of our windows is its key window. Kept in
// a value channel; it starts inactive with no key window.
struct Lifecycle {
  // The key window as last reported; kept while the application is in the background.
  std::optional<vuvodo::WindowId> active_window;
  // True after the application stopped being active, false after it became active.
  bool is_inactive = true;
  friend bool operator==(const Lifecycle&, const Lifecycle&) = default;
};

inline bool is_active_in(const Lifecycle& lifecycle, vuvodo::WindowId window_id) {
  return !lifecycle.is_inactive && lifecycle.active_window == window_id;
}

}  // namespace vorn::settings
