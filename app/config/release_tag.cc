/*
 * Joins the stamped version, the lower-case channel name and the build number into one text.
 */
#include "app/config/release_tag.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "app/config/build_version.h"

namespace vorn::channel {

std::string release_tag_of_build(Channel channel) {
  std::string name(base::name_of(channel, kChannelNames));
  // Takes `unsigned char` because `std::tolower` is undefined for negative values other than EOF.
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return fmt::format("{}.{}_{}", build::kVersionStamp, name, build::kBuildNumber);
}

}  // namespace vorn::channel
