#pragma once

#include <filesystem>

#include "base/error.h"

namespace vuvodo::linux_platform {

// The per-user data directory, `$XDG_DATA_HOME/vorn` (or `~/.local/share/vorn`), created on
// demand with mode 0700 for every directory this call creates; an existing one is left as is.
base::Result<std::filesystem::path> user_application_data_directory();

}  // namespace vuvodo::linux_platform
