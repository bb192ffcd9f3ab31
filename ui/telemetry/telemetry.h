#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <boost/circular_buffer.hpp>
#include <nlohmann/json.hpp>

#include "ui/telemetry/event.h"

namespace vuvodo::telemetry {

// The usage events waiting for upload and the current usage session. Not locked itself: the
// process-wide one is reached through the free functions below, which hold its mutex.
class Telemetry {
 public:
  static constexpr std::size_t kCapacity = 1024;
  static constexpr auto kSessionGap = std::chrono::seconds(300);

  explicit Telemetry(UtcDateTime now);

  Event create_event(std::string user_id, std::string name, std::optional<nlohmann::json> payload,
                     UtcDateTime timestamp);
  void record_event(std::string user_id, std::string name, std::optional<nlohmann::json> payload,
                    UtcDateTime timestamp, bool memory_only = false);
  void record_app_active(std::string user_id, UtcDateTime timestamp);
  void record_identify_user_event(const nlohmann::json& user, UtcDateTime timestamp);
  // Every queued event, oldest first; the queue is left empty.
  std::vector<Event> flush_events();
  // Puts events that failed to upload back in front of the queued ones, oldest first. When they
  // do not all fit, the oldest are dropped.
  void return_unsent_events(std::vector<Event> events);

  std::size_t size() const { return events_.size(); }

 private:
  // Starts a new session after a long enough gap; gives the session of an event at `timestamp`.
  UtcDateTime session_step(UtcDateTime timestamp);
  void append(Event event);

  boost::circular_buffer<Event> events_;
  UtcDateTime session_start_;
  UtcDateTime last_event_time_;
};

// The process-wide queue, created at first use.
void record_event(std::string user_id, std::string name, std::optional<nlohmann::json> payload,
                  UtcDateTime timestamp, bool memory_only = false);
Event create_event(std::string user_id, std::string name, std::optional<nlohmann::json> payload,
                   UtcDateTime timestamp);
void record_app_active(std::string user_id, UtcDateTime timestamp);
// Keeps only the user's "local_id", "email", "display_name" and "photo_url": the rest of the
// record (its tokens in particular) never enters the queue.
void record_identify_user_event(const nlohmann::json& user, UtcDateTime timestamp);
std::vector<Event> flush_events();
void return_unsent_events(std::vector<Event> events);

}  // namespace vuvodo::telemetry
