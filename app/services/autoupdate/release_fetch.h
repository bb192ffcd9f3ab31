#pragma once

#include <spdlog/spdlog.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/services/autoupdate/release_records.h"
#include "app/services/autoupdate/updater_config.h"
#include "base/error.h"
#include "base/http_client.h"

// Reading the release bucket.
namespace vorn::autoupdate {

// GETs `url` and returns its body, whatever the status; a failed exchange is an error, and its
// kind goes to `http_failure` for the caller's log.
base::Result<std::string> http_get_body(const base::http::Client& client, const std::string& url,
                                        std::optional<base::http::Error::Kind>* http_failure);

base::Result<ChannelVersions> fetch_channel_versions(
    const UpdaterConfig& config, std::string_view update_id,
    std::optional<base::http::Error::Kind>* http_failure = nullptr);

// The running build's changelog: its release's changelog.json on the channels that publish
// one, else its entry in the version list. None when nothing names it, or when the build has
// no version list to read.
base::Result<std::optional<Changelog>> get_current_changelog(const UpdaterConfig& config);

// The logger every updater line goes to.
std::shared_ptr<spdlog::logger> updater_log();

}  // namespace vorn::autoupdate
