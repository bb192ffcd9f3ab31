#include "ui/platform/notifications.h"

namespace vuvodo::platform {
namespace {

nlohmann::json with_message(const char* name, const std::string& message) {
  return nlohmann::json{{name, {{"error_message", message}}}};
}

}  // namespace

nlohmann::json to_json_value(const NotificationSendError& error) {
  if (const auto* other = std::get_if<Other>(&error)) {
    return with_message("Other", other->error_message);
  }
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
