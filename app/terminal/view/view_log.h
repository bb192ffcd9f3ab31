#pragma once

#include "base/logging.h"

namespace vorn::terminal {

// The logger of the terminal view.
inline spdlog::logger& view_log() {
  static const auto logger = base::logger("vorn::terminal::view");
  return *logger;
}

}  // namespace vorn::terminal
