/*
 * Writes the event values whose JSON depends on which case they hold, which a plain record of
 * named fields cannot express. Cases without data become bare strings, and the others become an
 * object holding their data. Nested values go through their own to_json, so a banner action can
 * carry a whole trigger.
 */
#include "app/services/telemetry/event_values.h"

namespace vorn::telemetry {

// Enumeration values with data are written as an object whose one key is the value's name.

void to_json(nlohmann::json& j, const CommandCorrectionEvent& event) {
  // An acceptance through the banner gives {"Accepted":{"via":"Banner"}}.
  if (event.accepted_via) {
    j = {{"Accepted", {{"via", *event.accepted_via}}}};
  } else {
    j = "Proposed";
  }
}

void to_json(nlohmann::json& j, const NotificationsTrigger& trigger) {
  if (const auto* command = std::get_if<NotificationsTrigger::LongRunningCommand>(&trigger.kind)) {
    // Taking off the whole seconds leaves less than one billion nanoseconds, which fits 32 bits:
    // 1.5 s becomes secs 1 and nanos 500000000.
    const auto secs = std::chrono::floor<std::chrono::seconds>(command->run_time);
    const nlohmann::json run_time = {
        {"secs", static_cast<std::uint64_t>(secs.count())},
        {"nanos", static_cast<std::uint32_t>((command->run_time - secs).count())}};
    j = {{"LongRunningCommand", nlohmann::json::array({command->finished, run_time})}};
  } else {
    j = "PasswordPrompt";
  }
}

void to_json(nlohmann::json& j, const NotificationsDiscoveryBannerAction& action) {
  using A = NotificationsDiscoveryBannerAction;
  std::visit(
      [&j]<typename T>(const T& kind) {
        // Branches that do not match are discarded at compile time, so kind.trigger is looked up
        // only for TurnOn.
        if constexpr (std::is_same_v<T, A::LearnMore>) j = "LearnMore";
        else if constexpr (std::is_same_v<T, A::Troubleshoot>) j = "Troubleshoot";
        else if constexpr (std::is_same_v<T, A::TurnOn>) j = {{"TurnOn", kind.trigger}};
        else if constexpr (std::is_same_v<T, A::DontShowAgain>) j = "DontShowAgain";
        else if constexpr (std::is_same_v<T, A::Configure>) j = "Configure";
        else j = "Close";
      },
      action.kind);
}

void to_json(nlohmann::json& j, const RequestPermissionsOutcome& outcome) {
  using O = RequestPermissionsOutcome;
  std::visit(
      [&j]<typename T>(const T& kind) {
        // The last branch takes what remains and reads error_message, so a new alternative without
        // that member does not compile here.
        if constexpr (std::is_same_v<T, O::Accepted>) j = "Accepted";
        else if constexpr (std::is_same_v<T, O::PermissionsDenied>) j = "PermissionsDenied";
        else j = {{"OtherError", {{"error_message", kind.error_message}}}};
      },
      outcome.kind);
}

void to_json(nlohmann::json& j, const NotificationSendError& error) {
  if (const auto* other = std::get_if<NotificationSendError::Other>(&error.kind)) {
    j = {{"Other", {{"error_message", other->error_message}}}};
  } else {
    j = "PermissionsDenied";
  }
}

}  // namespace vorn::telemetry
