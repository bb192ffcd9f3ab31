#pragma once

#include "base/logging.h"

namespace vorn::terminal {

// The logger of the blocks model.
inline spdlog::logger& model_log() {
  static const auto logger = base::logger("vorn::terminal::model");
  return *logger;
}

}  // namespace vorn::terminal
