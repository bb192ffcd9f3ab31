#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"

namespace vuvodo::platform {

// The content of one desktop notification. `data` is handed back when the user clicks it.
struct UserNotification {
  std::string title;
  std::string body;
  std::optional<std::string> data;
};

struct PermissionsDenied {
  friend bool operator==(const PermissionsDenied&, const PermissionsDenied&) = default;
};
struct Accepted {
  friend bool operator==(const Accepted&, const Accepted&) = default;
};
struct Other {
  std::string error_message;
  friend bool operator==(const Other&, const Other&) = default;
};
struct OtherError {
  std::string error_message;
  friend bool operator==(const OtherError&, const OtherError&) = default;
};

// Why a desktop notification could not be delivered.
using NotificationSendError = std::variant<PermissionsDenied, Other>;
// How a request for notification permissions ended.
using RequestPermissionsOutcome = std::variant<Accepted, PermissionsDenied, OtherError>;

// What a click on a notification hands back.
struct NotificationResponse {
  // Absent when the notification's payload was empty.
  std::optional<std::string> data;
  // When the clicked notification was delivered, in whole seconds.
  std::chrono::sys_seconds timestamp;

  // From the payload text and the delivery time in Unix seconds; fails on a payload that is not
  // UTF-8.
  static base::Result<NotificationResponse> from_native(std::int64_t seconds,
                                                        std::string_view payload);
};

// "1969-12-31 23:59:59 UTC": days by floor division, so times before 1970 fall on the day before.
std::string format_utc(std::chrono::sys_seconds time);

// Telemetry form: a bare variant is its name as a string; a variant with a message is
// {"Name": {"error_message": "..."}}.
nlohmann::json to_json_value(const NotificationSendError& error);
nlohmann::json to_json_value(const RequestPermissionsOutcome& outcome);

}  // namespace vuvodo::platform
