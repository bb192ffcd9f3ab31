#pragma once

#include <fmt/format.h>

#include <string_view>

namespace vorn::terminal {

// How far a session's shell integration has come.
enum class BootstrapStage {
  RestoreBlocks,
  VornInput,
  ScriptExecution,
  Bootstrapped,
  PostBootstrapPrecmd,
};

// The stage a finalized block moves the session to.
BootstrapStage next_stage(BootstrapStage stage);

std::string_view to_string(BootstrapStage stage);

}  // namespace vorn::terminal

template <>
struct fmt::formatter<vorn::terminal::BootstrapStage> : fmt::formatter<std::string_view> {
  auto format(vorn::terminal::BootstrapStage stage, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(vorn::terminal::to_string(stage), ctx);
  }
};
