#pragma once

#include <chrono>
#include <memory>

#include "app/server/server_api.h"
#include "ui/core/app.h"

namespace vorn::startup {

inline constexpr std::chrono::seconds kTelemetryFlushInterval{30};

// Every 30 seconds, for the life of the process, uploads the queued usage events on the
// background pool; the main thread only keeps the clock.
void start_periodic_telemetry(const vuvodo::App& app,
                              std::shared_ptr<const server::ServerApi> server_api);

}  // namespace vorn::startup
