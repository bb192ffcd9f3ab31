/*
 * Turns the platform's answer to a permission request into the usage event that records it.
 */
#include "app/services/telemetry/permissions_outcome.h"

#include <type_traits>
#include <variant>

namespace vorn::telemetry {

// Visits the platform's variant and sets the telemetry variant of the same name, which the
// unqualified RequestPermissionsOutcome means here. Each answer yields an event, errors included.
events::NotificationRequestPermissionsOutcome permissions_outcome_event(
    const vuvodo::platform::RequestPermissionsOutcome& outcome, spdlog::logger& log) {
  RequestPermissionsOutcome recorded;
  std::visit(
      [&]<typename T>(const T& answer) {
        if constexpr (std::is_same_v<T, vuvodo::platform::Accepted>) {
          recorded.kind = RequestPermissionsOutcome::Accepted{};
        } else if constexpr (std::is_same_v<T, vuvodo::platform::PermissionsDenied>) {
          recorded.kind = RequestPermissionsOutcome::PermissionsDenied{};
        } else {
          // The message is used twice, in the log record and in the event.
          log.error("Unknown error when requesting notification permissions. error_msg: {}",
                    answer.error_message);
          recorded.kind = RequestPermissionsOutcome::OtherError{answer.error_message};
        }
      },
      outcome);
  return {std::move(recorded)};
}

}  // namespace vorn::telemetry
