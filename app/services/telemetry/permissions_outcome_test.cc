/*
 * Checks that each kind of permission answer yields the right event name and payload, and that an
 * error record is logged for the error answer alone.
 */
#include "app/services/telemetry/permissions_outcome.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "base/logging.h"
#include "base/test_log_capture.h"

namespace vorn::telemetry {
namespace {

// Every answer is counted as it came; only an answer that is neither yes nor no is an error.
TEST(PermissionsOutcomeTest, EachAnswerBecomesItsEventAndAnOtherErrorIsLogged) {
  namespace p = vuvodo::platform;
  // Each case gives an answer, the JSON expected for it and the number of error records; the
  // nested braces build {"OtherError":{"error_message":"no daemon"}}.
  const struct {
    p::RequestPermissionsOutcome outcome;
    nlohmann::json recorded;
    size_t errors;
  } cases[] = {
      {p::Accepted{}, "Accepted", 0},
      {p::PermissionsDenied{}, "PermissionsDenied", 0},
      {p::OtherError{"no daemon"}, {{"OtherError", {{"error_message", "no daemon"}}}}, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.recorded.dump());
    // Opened before the call, and under the logger name passed to it, so the record is caught.
    base::LogCapture log("vorn::telemetry::permissions_test");
    const TelemetryEvent event =
        permissions_outcome_event(test.outcome, *base::logger("vorn::telemetry::permissions_test"));
    EXPECT_EQ(event.name(), "Notification Request Permissions Outcome");
    // The outcome sits under an "outcome" key, so a yes gives {"outcome":"Accepted"}.
    EXPECT_EQ(event.payload(), std::optional(nlohmann::json{{"outcome", test.recorded}}));
    EXPECT_EQ(log.count("error: Unknown error when requesting notification permissions. "
                        "error_msg: no daemon"),
              test.errors);
  }
}

}  // namespace
}  // namespace vorn::telemetry
