#pragma once

#include <functional>
#include <memory>

#include "app/services/autoupdate/updater.h"
#include "app/services/autoupdate/updater_config.h"
#include "base/error.h"

namespace vorn::autoupdate {

// This build's channel, release tag, release URLs and signing key.
UpdaterConfig process_updater_config();

// The process's updater: the bundle updater when this build configures a release URL and a
// signing key and runs from a bundle with a manifest, else one that never finds an update.
std::shared_ptr<Updater> make_updater(std::function<void()> terminate);

// At start-up of a bundled build: deletes the executable the last installation moved aside, and
// what an installation cut short left in the temporary directory and beside the bundle.
base::Result<void> remove_update_leftovers();

}  // namespace vorn::autoupdate
