#pragma once

#include <re2/re2.h>

#include <optional>
#include <string_view>
#include <vector>

namespace vorn::completion {

// The groups of the first match of `pattern` anywhere in `text` (group 0 is the whole match;
// a group that took no part is absent); nothing when there is no match.
std::optional<std::vector<std::optional<std::string_view>>> first_match(const re2::RE2& pattern,
                                                                        std::string_view text);

// Whether `pattern` matches anywhere in `text`.
bool matches_anywhere(const re2::RE2& pattern, std::string_view text);

}  // namespace vorn::completion
