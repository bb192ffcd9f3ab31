/*
 * Checks the successor of every stage, including the two that stay where they are, and that the
 * fmt formatter prints a stage by its name.
 */
#include "app/terminal/model/blocks/bootstrap_stage.h"

#include <gtest/gtest.h>

namespace vorn::terminal {
namespace {

TEST(BootstrapStage, NextStage) {
  using S = BootstrapStage;
  const std::pair<S, S> cases[] = {
      {S::RestoreBlocks, S::VornInput},
      {S::VornInput, S::ScriptExecution},
      {S::ScriptExecution, S::ScriptExecution},  // logged as an error
      {S::Bootstrapped, S::PostBootstrapPrecmd},
      {S::PostBootstrapPrecmd, S::PostBootstrapPrecmd},  // logged as an error
  };
  // EXPECT_EQ lets the loop go on, so the streamed name tells which row failed.
  for (auto [from, to] : cases) EXPECT_EQ(next_stage(from), to) << to_string(from);
  EXPECT_EQ(fmt::format("{}", S::PostBootstrapPrecmd), "PostBootstrapPrecmd");
}

}  // namespace
}  // namespace vorn::terminal
