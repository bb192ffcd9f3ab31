#pragma once

#include <string_view>
#include <vector>

namespace vorn::completion {

// The documented git configuration keys as values to complete, in the order of git's
// documentation. A key with a placeholder ("branch.<name>.remote", "alias.*") gives only its
// fixed part ("branch.", "alias."), once: the user goes on to the real names, which the user's
// own configuration offers.
std::vector<std::string_view> config_key_values();

// Whether git documents the key; git compares section and variable names ignoring case and
// prints them in lower case.
bool is_documented_config_key(std::string_view key);

}  // namespace vorn::completion
