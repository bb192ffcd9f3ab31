#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "app/services/server/server_api.h"
#include "ui/core/app.h"

namespace vorn::startup {

// Whole milliseconds from `start` to `now`; 0 when the clock reads earlier than the start.
std::uint64_t elapsed_milliseconds(std::chrono::steady_clock::time_point start,
                                   std::chrono::steady_clock::time_point now);

// Once the first frame is drawn, records "App Startup" with the time it took, when a user is
// signed in by then.
void report_first_frame(const vuvodo::App& app, std::chrono::steady_clock::time_point start,
                        std::shared_ptr<server::ServerApi> server_api,
                        bool is_session_restoration_on);

}  // namespace vorn::startup
