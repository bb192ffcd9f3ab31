#pragma once

#include <filesystem>

#include "app/services/autoupdate/updater_config.h"
#include "base/error.h"

// What an installation cut short leaves for good unless the next start removes it.
namespace vorn::autoupdate {

// Removes the leftovers of installations that a crash or a kill cut short: a download directory
// in the temporary directory (cut before the swap), and beside `bundle` a bundle under a
// versioned name (the replaced bundle, cut right after the swap, or a release being staged).
// Each is known by the names the installer gives it and by being this user's; nothing else is
// touched. Goes on past a failure and returns the first.
base::Result<void> remove_interrupted_installs(const UpdaterConfig& config,
                                               const std::filesystem::path& bundle);

}  // namespace vorn::autoupdate
