#pragma once

#include <span>
#include <string_view>
#include <unordered_set>

namespace vorn::completion {

// The documented git configuration keys in the order of git's documentation, placeholders such as
// <name> included.
std::span<const std::string_view> documented_config_keys();

// The same keys as a set, placeholders such as <name> included; the settings
// generator offers only keys outside this set.
const std::unordered_set<std::string_view>& CONFIG_OPTIONS();

}  // namespace vorn::completion
