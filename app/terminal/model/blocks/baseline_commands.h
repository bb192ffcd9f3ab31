#pragma once

#include <set>
#include <string>

namespace vorn::terminal {

// The commands whose latency is measured when they finish: "pwd", "whoami" and "cd".
const std::set<std::string>& BASELINE_COMMANDS();

}  // namespace vorn::terminal
