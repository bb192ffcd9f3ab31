#pragma once

#include <re2/re2.h>

#include <optional>
#include <string_view>
#include <vector>

namespace vorn::completion {

// The groups of every match of `pattern` in `text`, left to right, each search starting where
// the last match ended (one character on after an empty match); anchors see the whole text.
std::vector<std::vector<std::optional<std::string_view>>> all_matches(const re2::RE2& pattern,
                                                                      std::string_view text);

}  // namespace vorn::completion
