#pragma once

#include <span>
#include <string_view>

namespace vorn::completion {

// The documented git configuration keys in the order of git's documentation, placeholders such as
// <name> included.
std::span<const std::string_view> documented_config_keys();

// Whether git documents the key; git compares section and variable names ignoring case and
// prints them in lower case.
bool is_documented_config_key(std::string_view key);

}  // namespace vorn::completion
