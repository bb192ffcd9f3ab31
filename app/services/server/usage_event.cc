/*
 * Turns a telemetry event into an entry of the telemetry queue, either at once on the calling
 * thread or on a background worker.
 */
#include "app/services/server/usage_event.h"

#include "ui/telemetry/telemetry.h"

namespace vorn::server {

void record_usage_event(std::string user_id, const telemetry::TelemetryEvent& event,
                        vuvodo::telemetry::UtcDateTime timestamp) {
  std::string name = event.name();
  auto payload = event.payload();
  vuvodo::telemetry::record_event(std::move(user_id), std::move(name), std::move(payload),
                                  timestamp, event.memory_only());
}

void send_usage_event_detached(telemetry::TelemetryEvent event,
                               const vuvodo::Background& background,
                               const ServerApi& server_api) {
  // The closure owns the event, user id and time, so the worker does not touch server_api;
  // `mutable` lets it move the id out.
  background.spawn([event = std::move(event), user_id = server_api.user_id(),
                    timestamp = vuvodo::telemetry::utc_now()]() mutable {
    record_usage_event(std::move(user_id), event, timestamp);
  });
}

}  // namespace vorn::server
