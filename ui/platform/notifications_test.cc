#include "ui/platform/notifications.h"

#include <gtest/gtest.h>

namespace vuvodo::platform {
namespace {

TEST(NotificationsTest, TelemetryForms) {
  EXPECT_EQ(to_json_value(NotificationSendError{PermissionsDenied{}}).dump(),
            R"("PermissionsDenied")");
  EXPECT_EQ(to_json_value(NotificationSendError{Other{"no daemon"}}).dump(),
            R"({"Other":{"error_message":"no daemon"}})");
  EXPECT_EQ(to_json_value(RequestPermissionsOutcome{Accepted{}}).dump(), R"("Accepted")");
  EXPECT_EQ(to_json_value(RequestPermissionsOutcome{PermissionsDenied{}}).dump(),
            R"("PermissionsDenied")");
  EXPECT_EQ(to_json_value(RequestPermissionsOutcome{OtherError{"bus"}}).dump(),
            R"({"OtherError":{"error_message":"bus"}})");
}

}  // namespace
}  // namespace vuvodo::platform
