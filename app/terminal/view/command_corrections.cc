/*
 * Answers correction requests by passing them unchanged to the engine's free function.
 */
#include "app/terminal/view/command_corrections.h"

#include "app/completion/corrections/command_corrections.h"

namespace vorn::terminal {

std::vector<std::string> EngineCommandCorrections::command_corrections(
    std::string_view command, std::string_view output, base::ShellKind shell) const {
  // Needs its namespace: unqualified, the name would find this method and recurse.
  return corrections::command_corrections(command, output, shell);
}

}  // namespace vorn::terminal
