/*
 * Queues usage events in a ring of fixed capacity and gives each the start of its usage session.
 * Recording first works out the session from the event's time and then appends; a flush moves
 * everything out, and events that could not be sent can be put back in front. The free functions
 * each make one call on a process-wide queue while holding its mutex. A flush and a later return
 * are thus two separate steps, and other threads may record in between.
 */
#include "ui/telemetry/telemetry.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <string_view>

namespace vuvodo::telemetry {
namespace {

constexpr std::array<std::string_view, 4> kIdentifyKeys = {"local_id", "email", "display_name",
                                                           "photo_url"};

// Copies by a list of allowed keys, so a field added to the user record stays out until it is
// listed. A listed key that is missing is left out, one that is null is kept as null, and a value
// that is no object gives `{}`.
nlohmann::json identify_fields(const nlohmann::json& user) {
  nlohmann::json kept = nlohmann::json::object();
  if (user.is_object()) {
    for (std::string_view key : kIdentifyKeys) {
      if (auto it = user.find(key); it != user.end()) {
        kept[std::string(key)] = *it;
      }
    }
  }
  return kept;
}

struct Global {
  std::mutex mutex;
  Telemetry telemetry{utc_now()};
};

// Never deleted, so code that runs during process exit can still reach the queue and its mutex.
// Initialisation of a local static is thread-safe, so the first use may come from several threads.
Global& global() {
  static Global* state = new Global();
  return *state;
}

// `f` runs under the mutex and must not call the free functions below, since the mutex is not
// recursive. The plain `auto` return type gives a value, so no reference into the queue gets out.
template <typename F>
auto locked(F f) {
  auto& g = global();
  std::lock_guard lock(g.mutex);
  return f(g.telemetry);
}

}  // namespace

Telemetry::Telemetry(UtcDateTime now)
    : events_(kCapacity), session_start_(now), last_event_time_(now) {}

// The comparison is strict: with the latest event at 0 s, one at 300 s stays in the session and
// one a nanosecond later starts a new one.
UtcDateTime Telemetry::session_step(UtcDateTime timestamp) {
  if (timestamp > last_event_time_ + kSessionGap) {
    session_start_ = timestamp;
  }
  // Events can arrive out of order. Taking the maximum keeps an early one from moving the latest
  // time back and making the next gap look longer than it is.
  last_event_time_ = std::max(last_event_time_, timestamp);
  return session_start_;
}

void Telemetry::append(Event event) {
  // A full ring overwrites its oldest event.
  events_.push_back(std::move(event));
}

Event Telemetry::create_event(std::string user_id, std::string name,
                              std::optional<nlohmann::json> payload, UtcDateTime timestamp) {
  // The session advances here even though the event is only returned, not queued, so a caller that
  // sends it directly still counts as activity.
  const UtcDateTime session = session_step(timestamp);
  return Event{Track{std::move(user_id), std::move(name), std::move(payload)}, session, timestamp};
}

void Telemetry::record_event(std::string user_id, std::string name,
                             std::optional<nlohmann::json> payload, UtcDateTime timestamp,
                             bool memory_only) {
  Event event = create_event(std::move(user_id), std::move(name), std::move(payload), timestamp);
  std::get<Track>(event.inner).memory_only = memory_only;
  append(std::move(event));
}

void Telemetry::record_app_active(std::string user_id, UtcDateTime timestamp) {
  // A repeat from the same user only moves the newest event's time, so a long run of them takes
  // one slot. The gap is tested first, because a merged event keeps its session start, which would
  // be wrong once a new session is due. Any other event in between also prevents the merge.
  if (timestamp <= last_event_time_ + kSessionGap && !events_.empty()) {
    Event& newest = events_.back();
    if (auto* active = std::get_if<AppActive>(&newest.inner);
        active != nullptr && active->user_id == user_id) {
      newest.timestamp = timestamp;
      last_event_time_ = std::max(last_event_time_, timestamp);
      return;
    }
  }
  const UtcDateTime session = session_step(timestamp);
  append(Event{AppActive{std::move(user_id)}, session, timestamp});
}

void Telemetry::record_identify_user_event(const nlohmann::json& user, UtcDateTime timestamp) {
  const UtcDateTime session = session_step(timestamp);
  append(Event{Identify{identify_fields(user)}, session, timestamp});
}

std::vector<Event> Telemetry::flush_events() {
  std::vector<Event> out;
  out.reserve(events_.size());
  for (Event& event : events_) {
    out.push_back(std::move(event));
  }
  events_.clear();
  return out;
}

void Telemetry::return_unsent_events(std::vector<Event> events) {
  // Newest first into the front, so the newest returned ones win the free room.
  for (auto it = events.rbegin(); it != events.rend() && !events_.full(); ++it) {
    events_.push_front(std::move(*it));
  }
}

void record_event(std::string user_id, std::string name, std::optional<nlohmann::json> payload,
                  UtcDateTime timestamp, bool memory_only) {
  locked([&](Telemetry& t) {
    t.record_event(std::move(user_id), std::move(name), std::move(payload), timestamp,
                   memory_only);
  });
}

Event create_event(std::string user_id, std::string name, std::optional<nlohmann::json> payload,
                   UtcDateTime timestamp) {
  return locked([&](Telemetry& t) {
    return t.create_event(std::move(user_id), std::move(name), std::move(payload), timestamp);
  });
}

void record_app_active(std::string user_id, UtcDateTime timestamp) {
  locked([&](Telemetry& t) { t.record_app_active(std::move(user_id), timestamp); });
}

void record_identify_user_event(const nlohmann::json& user, UtcDateTime timestamp) {
  locked([&](Telemetry& t) { t.record_identify_user_event(user, timestamp); });
}

std::vector<Event> flush_events() {
  return locked([](Telemetry& t) { return t.flush_events(); });
}

void return_unsent_events(std::vector<Event> events) {
  locked([&](Telemetry& t) { t.return_unsent_events(std::move(events)); });
}

}  // namespace vuvodo::telemetry
