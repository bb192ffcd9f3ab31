#pragma once

#include <filesystem>
#include <string_view>

#include "app/services/autoupdate/updater.h"
#include "app/services/autoupdate/updater_config.h"
#include "app/services/autoupdate/updater_state.h"
#include "base/error.h"
#include "base/http_client.h"

// Replacing the running bundle with a signed release.
namespace vorn::autoupdate {

// The bundle the running executable belongs to: `executable` less "bin/<name>", or "No bundle
// found." when that directory has no manifest (development and distribution builds).
base::Result<std::filesystem::path> get_bundle_path(const UpdaterConfig& config);

// Whether this user may replace `bundle`: both it and its parent writable, and a file made in
// the parent can be given the bundle's owner and group.
bool may_replace_bundle(const std::filesystem::path& bundle);

// Downloads, verifies, stages and swaps in `next` when it is a newer release than the bundle
// on disk, and records the outcome in `state`. A failed exchange's kind goes to `http_failure`.
UpdateCheckResult download_update_if_available(
    const UpdaterConfig& config, UpdaterState& state, const ChannelVersion& next,
    std::string_view update_id, std::optional<base::http::Error::Kind>* http_failure);

// Deletes the download directory of one check; only logs its failures.
void clean_up_update(const UpdaterConfig& config, std::string_view update_id);

// Deletes bin/old, the executable the previous run moved aside. A missing one is success.
base::Result<void> remove_old_executable_dir(const std::filesystem::path& bundle);

}  // namespace vorn::autoupdate
