#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <tl/expected.hpp>

#include "app/services/telemetry/batch.h"
#include "app/services/telemetry/telemetry_event.h"
#include "base/error.h"
#include "base/http_client.h"

namespace vorn::telemetry {

struct UploadError {
  // No connection to the usage-analytics service could be made.
  bool could_not_connect = false;
  std::string message;
};

// Moves queued usage events to the usage-analytics service. Holds no state besides its HTTP
// client; each call builds its own batches. A failed upload keeps its events queued for the
// next flush, and nothing leaves the machine while the service's address or write key is not
// configured, or on an internal channel without the sandbox flag. The internal channels need no
// key for a service on this machine.
class TelemetryApi {
 public:
  TelemetryApi();

  // Whether uploads may be made now.
  static bool upload_allowed();

  base::Result<void> flush_events_to_segment() const;
  tl::expected<void, UploadError> flush_batcher(const Batch& batch) const;
  // Uploads the file left at the last quit. The file stays; the caller removes it whatever this
  // returned, so what a failed upload left is dropped.
  base::Result<void> flush_persisted_events_to_segment(const std::filesystem::path& path) const;
  // Replaces the file with the newest `limit` queued events, newest first; the older rest is
  // dropped with an error record.
  base::Result<void> persist_events(const std::filesystem::path& path, std::size_t limit) const;
  // One event at once, outside the queue; it joins the queue when its upload fails.
  tl::expected<void, UploadError> track_event_sync(std::string user_id,
                                                   TelemetryEvent event) const;

 private:
  base::http::Client client_;
};

}  // namespace vorn::telemetry
