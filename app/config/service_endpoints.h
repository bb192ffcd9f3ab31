#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "app/config/channel_state.h"

namespace vorn::channel {

// Environment variables that point a Local or Integration build at a service on this machine
// (the loopback test service, for tests and local trials).
inline constexpr const char* kLoopbackServerRootVariable = "VORN_LOOPBACK_SERVER_ROOT_URL";
inline constexpr const char* kLoopbackIdentityVariable = "VORN_LOOPBACK_IDENTITY_URL";
inline constexpr const char* kLoopbackAnalyticsVariable = "VORN_LOOPBACK_ANALYTICS_URL";
// The release bucket of the update test's copies of the program.
inline constexpr const char* kLoopbackReleasesVariable = "VORN_LOOPBACK_RELEASES_URL";

// The release channel the build was configured for; Stable unless configured otherwise.
Channel release_channel_of_build();

// "http://127.0.0.1:8080", "https://localhost", "http://[::1]:9/base": a service on this machine.
bool is_loopback_url(std::string_view url);

// Where a request may go: https anywhere, plain http only to this machine.
bool is_allowed_service_url(std::string_view url);

// Whether the running program names a service root its requests may go to. A build without one
// (the normal build) offers nothing that needs the service.
bool service_configured();

// The build's release channel with its endpoints and credentials. A configured service root or
// identity base that may not be used is left empty, so nothing is sent there. On the Local and
// Integration channels the loopback variables, read through `getenv`, replace them and the
// usage-analytics endpoint when they name a loopback address.
ChannelState::Record build_channel_state(Channel channel,
                                         const std::function<const char*(const char*)>& getenv);

// Only for the update test's copies of the program, which are Dev-channel bundles (Local and
// Integration have no releases): the service root and the release bucket, with its version
// list at "<bucket>/channel_versions.json", from the loopback variables when they name a
// loopback address.
void use_loopback_releases(ChannelState::Record& record,
                           const std::function<const char*(const char*)>& getenv);

}  // namespace vorn::channel
