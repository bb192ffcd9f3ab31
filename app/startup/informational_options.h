#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vorn::startup {

// What `vorn --help` (-h) and `vorn --version` (-V) print before exiting; nothing for any other
// command line, which starts the program.
std::optional<std::string> informational_output(const std::vector<std::string>& arguments);

}  // namespace vorn::startup
