#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vuvodo::linux_platform {

// How a directory travels to the running instance: "file://" and its absolute path,
// percent-encoded but for the slashes.
std::string directory_url(const std::filesystem::path& absolute_directory);

// What the running instance takes of a forwarded text: a URL of our `scheme` as it is, or a
// local file URL naming an existing directory (or a file, which stands for its directory), in the
// form `directory_url` writes. Anything else
// is refused with the reason.
base::Result<std::string> accepted_instance_url(std::string_view text, std::string_view scheme);

// What a second launch forwards for one of its arguments: a directory or file path (a relative one
// read against `working_directory`, since the running instance has its own) as its file URL, and
// what `accepted_instance_url` takes. Anything else is refused with the reason.
base::Result<std::string> forwarded_instance_url(std::string_view argument, std::string_view scheme,
                                                 const std::filesystem::path& working_directory);

}  // namespace vuvodo::linux_platform
