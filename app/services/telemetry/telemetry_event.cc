#include "app/services/telemetry/telemetry_event.h"

#include <type_traits>

namespace vorn::telemetry {

std::string TelemetryEvent::name() const {
  return std::visit(
      []<typename E>(const E& event) -> std::string {
        if constexpr (requires { E::kName; }) {
          return std::string(E::kName);
        } else {
          return std::string(event.name());
        }
      },
      event_);
}

std::optional<nlohmann::json> TelemetryEvent::payload() const {
  return std::visit(
      []<typename E>(const E& event) -> std::optional<nlohmann::json> {
        if constexpr (std::is_empty_v<E>) {
          return std::nullopt;
        } else if constexpr (requires { event.payload(); }) {
          return event.payload();
        } else {
          return nlohmann::json(event);
        }
      },
      event_);
}

bool TelemetryEvent::memory_only() const {
  return std::visit(
      []<typename E>(const E& event) {
        if constexpr (requires { event.memory_only(); }) {
          return event.memory_only();
        } else {
          return false;
        }
      },
      event_);
}

}  // namespace vorn::telemetry
