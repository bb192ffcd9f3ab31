/*
 * Keeps the set in a function-local static, built on the first call and returned by reference.
 */
#include "app/terminal/model/blocks/baseline_commands.h"

namespace vorn::terminal {

const std::set<std::string>& BASELINE_COMMANDS() {
  static const std::set<std::string> commands{"pwd", "whoami", "cd"};
  return commands;
}

}  // namespace vorn::terminal
