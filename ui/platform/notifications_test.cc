/*
 * Pins the exact telemetry text, the UTC format and the payload rules of the notification helpers,
 * which need no setup.
 */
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

TEST(NotificationsTest, DeliveryTimesFormatInUtcWithFloorDivision) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // -86400 is exactly one day back, so its clock is zero; one second earlier falls on day -2 with
  // a clock of 86399 seconds.
  const Case cases[] = {
      {0, "1970-01-01 00:00:00 UTC"},
      {-1, "1969-12-31 23:59:59 UTC"},
      {-86400, "1969-12-31 00:00:00 UTC"},
      {-86401, "1969-12-30 23:59:59 UTC"},
      {951782400, "2000-02-29 00:00:00 UTC"},
      // Past the signed 32-bit range, which a 32-bit second count would wrap.
      {4102444800, "2100-01-01 00:00:00 UTC"},
  };
  for (const Case& c : cases) {
    // Each time goes through the response, so the case also shows that the seconds arrive there
    // unchanged.
    auto response = NotificationResponse::from_native(c.seconds, "pane 1");
    ASSERT_TRUE(response);
    EXPECT_EQ(format_utc(response->timestamp), c.text) << c.seconds;
  }
}

TEST(NotificationsTest, AnEmptyPayloadIsAbsentAndAnInvalidOneFails) {
  EXPECT_EQ(NotificationResponse::from_native(0, "")->data, std::nullopt);
  EXPECT_EQ(NotificationResponse::from_native(0, "tab 2")->data, "tab 2");
  // The byte 0xff occurs in no valid UTF-8 text, so this one byte is enough to make the conversion
  // fail.
  EXPECT_FALSE(NotificationResponse::from_native(0, "\xff"));
}

}  // namespace
}  // namespace vuvodo::platform
