/*
 * Steps a stage to its successor and turns a stage into its name. The successors form two separate
 * runs, RestoreBlocks to VornInput to ScriptExecution and Bootstrapped to PostBootstrapPrecmd, and
 * nothing here leads from the first run into the second.
 */
#include "app/terminal/model/blocks/bootstrap_stage.h"

#include "base/logging.h"

namespace vorn::terminal {

BootstrapStage next_stage(BootstrapStage stage) {
  switch (stage) {
    case BootstrapStage::RestoreBlocks:
      return BootstrapStage::VornInput;
    case BootstrapStage::VornInput:
      return BootstrapStage::ScriptExecution;
    case BootstrapStage::ScriptExecution:
      base::logger("vorn::terminal::model::bootstrap")
          ->error("calling next_stage on a block that should be bootstrapped");
      // The stage comes back unchanged, so a caller that steps in a loop until Bootstrapped would
      // never finish.
      return stage;
    case BootstrapStage::Bootstrapped:
      return BootstrapStage::PostBootstrapPrecmd;
    case BootstrapStage::PostBootstrapPrecmd:
      base::logger("vorn::terminal::model::bootstrap")
          ->error("calling next_stage on an already bootstrapped block that has seen precmd");
      return stage;
  }
  // Reached only with a value that is no enumerator, since each case above returns.
  return stage;
}

std::string_view to_string(BootstrapStage stage) {
  switch (stage) {
    case BootstrapStage::RestoreBlocks:
      return "RestoreBlocks";
    case BootstrapStage::VornInput:
      return "VornInput";
    case BootstrapStage::ScriptExecution:
      return "ScriptExecution";
    case BootstrapStage::Bootstrapped:
      return "Bootstrapped";
    case BootstrapStage::PostBootstrapPrecmd:
      return "PostBootstrapPrecmd";
  }
  return "?";
}

}  // namespace vorn::terminal
