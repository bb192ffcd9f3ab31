#pragma once

#include <variant>

#include "app/widgets/banner/banner_state.h"

namespace vorn::pane_group {

// The application's one state of the unsupported-shell banner, observed by every pane group:
// closing it in one tab closes it in all.
struct ShellBannerState {
  using Event = std::monostate;
  banner::BannerState state = banner::BannerState::NotDismissed;
};

}  // namespace vorn::pane_group
