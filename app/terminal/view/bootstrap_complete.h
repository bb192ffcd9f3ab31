#pragma once

#include "app/terminal/model/blocks/bootstrap_stage.h"

namespace vorn::terminal {

// The shell integration has reported back: the shell is ours to drive.
inline bool is_bootstrapped(BootstrapStage stage) {
  return stage == BootstrapStage::Bootstrapped || stage == BootstrapStage::PostBootstrapPrecmd;
}

}  // namespace vorn::terminal
