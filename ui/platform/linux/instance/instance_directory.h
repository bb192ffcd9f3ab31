#pragma once

#include <filesystem>
#include <string_view>

#include "base/error.h"

namespace vuvodo::linux_platform {

// Where the running instance listens: `$XDG_RUNTIME_DIR/vorn`, made 0700 when missing. An error
// unless the runtime directory is ours and private (a directory we own, mode 0700), since any
// user who can reach the socket could open windows in our session. Without a runtime directory
// its stand-in takes its place.
base::Result<std::filesystem::path> instance_directory();

// What stands in for a missing `$XDG_RUNTIME_DIR`: `vorn-runtime-<uid>` in `$TMPDIR` (or /tmp),
// made 0700 when missing, and refused as a runtime directory is unless it is a directory of ours
// (not a link) that nobody else may enter: in a shared folder another user could have made it.
base::Result<std::filesystem::path> runtime_directory_stand_in();

// The socket of the instance called `name` on this process's display, in that directory: one
// instance per display, so a launch on another display opens its own. An error when the path is
// too long for a Unix socket address.
base::Result<std::filesystem::path> instance_socket_path(const std::filesystem::path& directory,
                                                         std::string_view name);

}  // namespace vuvodo::linux_platform
