#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace vuvodo::telemetry {

// A UTC date-time to the nanosecond.
using UtcDateTime = std::chrono::sys_time<std::chrono::nanoseconds>;

inline UtcDateTime utc_now() {
  return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

// The signed-in user's profile, reduced to what an identify message sends.
struct Identify {
  nlohmann::json user;
};

struct AppActive {
  std::string user_id;
};

struct Track {
  std::string user_id;
  std::string name;
  std::optional<nlohmann::json> payload;
  // What the user wrote in free text is sent or forgotten, never written to disk.
  bool memory_only = false;
};

using EventInner = std::variant<Identify, AppActive, Track>;

// One usage event: what happened, the start of its usage session and when it happened.
struct Event {
  EventInner inner;
  UtcDateTime session_start;
  UtcDateTime timestamp;
};

}  // namespace vuvodo::telemetry
