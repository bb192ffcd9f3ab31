#pragma once

#include <string>
#include <utility>

#include "app/services/server/server_api.h"
#include "app/services/telemetry/telemetry_event.h"
#include "ui/core/background.h"
#include "ui/core/spawn.h"
#include "ui/core/view_context.h"
#include "ui/telemetry/event.h"

namespace vorn::server {

// The work of both send forms, on a background worker: naming, the payload and the queue's lock
// are paid there, never on the main thread.
void record_usage_event(std::string user_id, const telemetry::TelemetryEvent& event,
                        vuvodo::telemetry::UtcDateTime timestamp);

// Counts one user action from a view. The user id and the time are taken now, at the action;
// recording happens later on the background pool, and nobody waits for it.
template <typename T>
void send_usage_event(telemetry::TelemetryEvent event, vuvodo::ViewContext<T>& cx,
                      const ServerApi& server_api) {
  cx.spawn(
      [event = std::move(event), user_id = server_api.user_id(),
       timestamp = vuvodo::telemetry::utc_now()]() mutable {
        record_usage_event(std::move(user_id), event, timestamp);
      },
      [](T&, vuvodo::ViewContext<T>&) {});
}

// The same for code outside any view update: global actions and application callbacks.
void send_usage_event_detached(telemetry::TelemetryEvent event,
                               const vuvodo::Background& background, const ServerApi& server_api);

}  // namespace vorn::server
