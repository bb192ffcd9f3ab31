#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/services/server/server_api.h"
#include "ui/core/app.h"

namespace vorn::startup {

inline constexpr std::chrono::seconds kTelemetryFlushInterval{30};
inline constexpr std::chrono::seconds kAppActiveInterval{60};

// Records that the app is in use when the user's last action (Unix seconds) is less than a
// minute before `now`, stamped with the time of that action.
void record_app_active_if_recent(std::string user_id, std::int64_t last_action,
                                 std::int64_t now);

// While `RecordAppActiveEvents` is on at the start: checks for recent use now and every 60
// seconds on the background pool. Not on the internal channels without the sandbox flag.
void start_active_usage_telemetry(const vuvodo::App& app,
                                  std::shared_ptr<const server::ServerApi> server_api);

// Uploads the queued usage events now and again 30 seconds after each upload has ended, for the
// life of the process, on the background pool. Not on the internal channels without the
// sandbox flag.
void start_periodic_telemetry(const vuvodo::App& app,
                              std::shared_ptr<const server::ServerApi> server_api);

}  // namespace vorn::startup
