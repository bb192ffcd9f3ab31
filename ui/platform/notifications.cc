/*
 * Converts between what the platform hands over and the application's own notification types: a
 * payload and its delivery time become a response, a time becomes UTC text, and the two outcome
 * variants become telemetry JSON. The functions share no state, so they can be called in any
 * order.
 */
#include "ui/platform/notifications.h"

#include <fmt/format.h>

#include "base/utf8.h"

namespace vuvodo::platform {
namespace {

nlohmann::json with_message(const char* name, const std::string& message) {
  return nlohmann::json{{name, {{"error_message", message}}}};
}

}  // namespace

base::Result<NotificationResponse> NotificationResponse::from_native(std::int64_t seconds,
                                                                    std::string_view payload) {
  if (!base::is_valid_utf8(payload)) {
    return base::make_error("the notification's payload is not UTF-8 text");
  }
  NotificationResponse response;
  if (!payload.empty()) {
    response.data = std::string(payload);
  }
  response.timestamp = std::chrono::sys_seconds(std::chrono::seconds(seconds));
  return response;
}

std::string format_utc(std::chrono::sys_seconds time) {
  // Rounds towards minus infinity: -1 second gives day -1 and a clock of 86399 seconds, 23:59:59,
  // where a truncating cast would give day 0 and a negative clock.
  auto day = std::chrono::floor<std::chrono::days>(time);
  std::chrono::year_month_day date(day);
  std::chrono::hh_mm_ss clock(time - day);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02} UTC", static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                     clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

nlohmann::json to_json_value(const NotificationSendError& error) {
  if (const auto* other = std::get_if<Other>(&error)) {
    return with_message("Other", other->error_message);
  }
  // Reached by elimination, so an alternative added to the variant would be reported under this
  // name without a compile error.
  return "PermissionsDenied";
}

nlohmann::json to_json_value(const RequestPermissionsOutcome& outcome) {
  if (std::holds_alternative<Accepted>(outcome)) {
    return "Accepted";
  }
  if (const auto* other = std::get_if<OtherError>(&outcome)) {
    return with_message("OtherError", other->error_message);
  }
  return "PermissionsDenied";
}

}  // namespace vuvodo::platform
