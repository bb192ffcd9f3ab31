/*
 * Downloads the version list and changelogs and hands their text to the parsers in
 * release_records. http_get_body does the exchange, fetch_channel_versions builds on it for the
 * version list, and get_current_changelog tries a release's own file before falling back to that
 * list. Failures travel back as error results, except that a failed changelog.json is logged and
 * leads to the fallback.
 */
#include "app/services/autoupdate/release_fetch.h"

#include "app/services/autoupdate/release_channel.h"
#include "app/services/autoupdate/update_id.h"
#include "base/logging.h"

namespace vorn::autoupdate {

using channel::Channel;

namespace {

// The version list and a changelog are small: a longer answer is not one of them.
constexpr size_t kMaxReleaseDocumentBytes = size_t{16} << 20;

// One configured timeout limits the sending, the body and the exchange as a whole.
base::http::Client::Options release_document_client(const UpdaterConfig& config) {
  return {.send_timeout = config.request_timeout,
          .body_timeout = config.request_timeout,
          .total_timeout = config.request_timeout,
          .max_body_bytes = kMaxReleaseDocumentBytes};
}

}  // namespace

std::shared_ptr<spdlog::logger> updater_log() { return base::logger("vorn::autoupdate::mac"); }

base::Result<std::string> http_get_body(const base::http::Client& client, const std::string& url,
                                        std::optional<base::http::Error::Kind>* http_failure) {
  base::http::Request request;
  request.url = url;
  auto response = client.send(request);
  if (!response) {
    // Written only when the exchange fails, so a caller that passes an optional should start with
    // an empty one. A later parse error leaves it untouched.
    if (http_failure != nullptr) *http_failure = response.error().kind;
    return base::make_error(response.error().message);
  }
  return std::move(response->body);
}

base::Result<ChannelVersions> fetch_channel_versions(
    const UpdaterConfig& config, std::string_view update_id,
    std::optional<base::http::Error::Kind>* http_failure) {
  const base::http::Client client(release_document_client(config));
  // An id not used before makes the URL differ from earlier requests, so a cache keyed by URL does
  // not answer with an old list.
  auto body = http_get_body(client, config.channel_versions_url + "?r=" + std::string(update_id),
                            http_failure);
  if (!body) return tl::unexpected(body.error());
  // The status was not checked, so an error page gets this far and is refused here as invalid
  // JSON.
  auto versions = parse_channel_versions(*body);
  if (!versions) return tl::unexpected(versions.error());
  updater_log()->info("Received channel versions {}", channel_versions_text(*versions));
  return versions;
}

base::Result<std::optional<Changelog>> get_current_changelog(const UpdaterConfig& config) {
  if (config.channel_versions_url.empty() || config.release_tag.empty()) return std::nullopt;
  const std::string update_id = make_update_id();
  auto log = updater_log();
  if (config.channel == Channel::Canary || config.channel == Channel::Preview ||
      config.channel == Channel::Dev) {
    log->info("Attempting to fetch changelog.json");
    const base::http::Client client(release_document_client(config));
    // The lambda joins download and parse errors into one result, so either one leads to the
    // version list below.
    auto changelog = [&]() -> base::Result<Changelog> {
      auto body = http_get_body(client,
                                release_assets_directory_url(config.release_base_url,
                                                             config.channel, config.release_tag) +
                                    "/changelog.json?r=" + update_id,
                                nullptr);
      if (!body) return tl::unexpected(body.error());
      return parse_changelog(*body);
    }();
    if (changelog) {
      log->info("Received changelog.json for {}", config.release_tag);
      return std::optional<Changelog>(std::move(*changelog));
    }
    log->error("Failed to fetch changelog.json: {}", changelog.error().to_string());
  }
  auto versions = fetch_channel_versions(config, update_id);
  if (!versions) return tl::unexpected(versions.error());
  if (!versions->changelogs) return std::nullopt;
  const ChannelChangelogs& logs = *versions->changelogs;
  // Points into `versions`, which lives until the function returns; the entry found is copied out
  // at the end.
  const std::map<std::string, Changelog>* map = nullptr;
  switch (config.channel) {
    case Channel::Stable:
      map = &logs.stable;
      break;
    case Channel::Beta:
      map = &logs.beta;
      break;
    case Channel::Canary:
      map = &logs.canary;
      break;
    case Channel::Preview:
      map = &logs.preview;
      break;
    // Local shares the dev changelogs.
    case Channel::Dev:
    case Channel::Local:
      map = &logs.dev;
      break;
    // Returning here keeps `map` from being null at the lookup below.
    case Channel::Integration:
      return std::nullopt;
  }
  auto found = map->find(config.release_tag);
  if (found == map->end()) return std::nullopt;
  return std::optional<Changelog>(found->second);
}

}  // namespace vorn::autoupdate
