#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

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

// Telemetry form: a bare variant is its name as a string; a variant with a message is
// {"Name": {"error_message": "..."}}.
nlohmann::json to_json_value(const NotificationSendError& error);
nlohmann::json to_json_value(const RequestPermissionsOutcome& outcome);

}  // namespace vuvodo::platform
