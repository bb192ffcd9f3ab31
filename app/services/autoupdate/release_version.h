#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace vorn::autoupdate {

// The ordered parts of a release tag "v0.<year>.<month>.<day>.<hour>.<minute>.<channel>_<nn>":
// the six numbers and the two-digit build number. None for any other text.
std::optional<std::array<unsigned, 7>> release_version_key(std::string_view tag);

// Whether `candidate` is a later release than `installed`; false when either is not a tag.
bool is_newer_release(std::string_view candidate, std::string_view installed);

}  // namespace vorn::autoupdate
