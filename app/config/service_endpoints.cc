/*
 * Decides which service addresses the program may use and builds the channel record from them.
 * Both URL checks rest on `authority_of`, which splits off the host and refuses what it can't read
 * plainly. Configured endpoints pass through `checked_endpoint`, which empties an unusable one;
 * loopback variables pass through `loopback_endpoint`, which ignores an unusable one so that the
 * earlier value stays.
 */
#include "app/config/service_endpoints.h"

#include <string>

#include "app/config/deployment_config.h"
#include "base/logging.h"

namespace vorn::channel {
namespace {

auto service_endpoints_log() {
  static auto logger = base::logger("vorn::channel::service_endpoints");
  return logger;
}

// The host part of an http or https URL, with the scheme; nullopt when the URL has neither
// scheme or carries user information.
struct UrlAuthority {
  bool https = false;
  // Points into the URL given to `authority_of`, so it is valid only as long as that text. An IPv6
  // address keeps its brackets.
  std::string_view host;
};

std::optional<UrlAuthority> authority_of(std::string_view url) {
  UrlAuthority out;
  if (url.starts_with("https://")) {
    out.https = true;
    url.remove_prefix(8);
  } else if (url.starts_with("http://")) {
    url.remove_prefix(7);
  } else {
    return std::nullopt;
  }
  const auto end = url.find_first_of("/?#");
  std::string_view authority = url.substr(0, end);
  if (authority.find('@') != std::string_view::npos) {
    return std::nullopt;
  }
  std::string_view port;
  // An IPv6 address contains colons itself, so its end is the closing bracket, not the first
  // colon.
  if (authority.starts_with("[")) {
    const auto close = authority.find(']');
    if (close == std::string_view::npos) {
      return std::nullopt;
    }
    out.host = authority.substr(0, close + 1);
    port = authority.substr(close + 1);
  } else {
    const auto colon = authority.find(':');
    out.host = authority.substr(0, colon);
    port = colon == std::string_view::npos ? "" : authority.substr(colon);
  }
  if (!port.empty()) {
    // The size counts the colon, so one to five digits pass: ":8080" has size 5, while a lone ":"
    // is refused. The numeric value is not checked.
    if (port.size() < 2 || port.size() > 6 || port[0] != ':' ||
        port.substr(1).find_first_not_of("0123456789") != std::string_view::npos) {
      return std::nullopt;
    }
  }
  if (out.host.empty()) {
    return std::nullopt;
  }
  return out;
}

// The URL itself is never logged: a misconfigured one may carry a credential.
std::string checked_endpoint(std::string_view url, std::string_view what) {
  // Empty means not configured and passes without a warning.
  if (url.empty() || is_allowed_service_url(url)) {
    return std::string(url);
  }
  service_endpoints_log()->warn("The {} is neither https nor on this machine; it is not used",
                                what);
  return "";
}

// The value of a loopback variable without its trailing slashes; none when it is unset or
// names another host.
std::optional<std::string> loopback_endpoint(
    const char* variable, const std::function<const char*(const char*)>& getenv) {
  const char* value = getenv(variable);
  if (value == nullptr || *value == '\0') {
    return std::nullopt;
  }
  if (!is_loopback_url(value)) {
    service_endpoints_log()->warn("{} does not name a loopback address; it is ignored", variable);
    return std::nullopt;
  }
  std::string url(value);
  while (url.ends_with('/')) {
    url.pop_back();
  }
  return url;
}

}  // namespace

Channel release_channel_of_build() {
  // A configured name that matches no channel also falls back to Stable.
  return base::value_named(deployment::kReleaseChannel, kChannelNames).value_or(Channel::Stable);
}

bool is_loopback_url(std::string_view url) {
  const auto authority = authority_of(url);
  // Compares the whole host, so "localhost.example.org" does not pass, nor do other addresses in
  // the 127 range.
  return authority && (authority->host == "127.0.0.1" || authority->host == "localhost" ||
                       authority->host == "[::1]");
}

bool is_allowed_service_url(std::string_view url) {
  const auto authority = authority_of(url);
  return authority && (authority->https || is_loopback_url(url));
}

bool service_configured() {
  const std::string_view root = ChannelState::server_root_url();
  return !root.empty() && is_allowed_service_url(root);
}

ChannelState::Record build_channel_state(Channel channel,
                                         const std::function<const char*(const char*)>& getenv) {
  ChannelState::Record record = stable_channel_state();
  record.channel = channel;
  record.release_tag = release_tag_of_build(channel);
  record.server_root_url = checked_endpoint(record.server_root_url, "service root");
  record.firebase_auth_url = checked_endpoint(record.firebase_auth_url, "identity base");
  // Other channels leave here, before `getenv` is called at all, so the loopback variables have no
  // effect on them.
  if (!is_internal(channel)) {
    return record;
  }
  // Developers' builds sign in and out again while trying things.
  record.show_signout_menu_item = true;
  // Assigns only when the variable gives a usable address; otherwise the endpoint keeps its
  // checked value.
  auto loopback = [&](const char* variable, std::string& endpoint) {
    if (auto url = loopback_endpoint(variable, getenv)) endpoint = std::move(*url);
  };
  loopback(kLoopbackServerRootVariable, record.server_root_url);
  loopback(kLoopbackIdentityVariable, record.firebase_auth_url);
  loopback(kLoopbackAnalyticsVariable, record.segment_url);
  return record;
}

void use_loopback_releases(ChannelState::Record& record,
                           const std::function<const char*(const char*)>& getenv) {
  if (auto root = loopback_endpoint(kLoopbackServerRootVariable, getenv)) {
    record.server_root_url = std::move(*root);
  }
  if (auto bucket = loopback_endpoint(kLoopbackReleasesVariable, getenv)) {
    // Has to come before the next line, which moves the text out of `bucket`.
    record.channel_versions_url = *bucket + "/channel_versions.json";
    record.release_base_url = std::move(*bucket);
  }
}

}  // namespace vorn::channel
