/*
 * Runs the real startup function against a local report server and reads the user field of what
 * arrives. The fixture points the channel at that server and the data home at a temporary folder;
 * a test sets the user or the flag before starting the client, since both are read at start.
 */
#include "app/startup/crash_reporting_start.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

#include "app/config/channel_state.h"
#include "app/config/scoped_flag.h"
#include "app/services/logging/test_report_server.h"
#include "base/test_temp_dir.h"
#include "base/test_wait.h"

namespace vorn::startup {
namespace {

using features::FeatureFlag;

// Ada, as an earlier run left her in the desktop's secret store.
constexpr const char* kStoredAda =
    R"({"id_token":{"id_token":"id-token-ada","refresh_token":"refresh-ada",)"
    R"("expiration_time":"2020-01-01T00:00:00+00:00"},"refresh_token":"refresh-ada",)"
    R"("local_id":"local-ada","email":"ada@example.com","display_name":"Ada",)"
    R"("photo_url":null,"screen_name":null,"is_onboarded":true})";

// Changes the process's environment and channel record, and undoes both on destruction. Members
// are built before the constructor's body runs, so the folder and the report server are ready when
// it uses them.
class CrashReportingStartTest : public ::testing::Test {
 protected:
  CrashReportingStartTest() {
    // Earlier runs' reports are looked for under the data home: this test's, which has none.
    if (const char* data_home = std::getenv("XDG_DATA_HOME")) saved_data_home_ = data_home;
    ::setenv("XDG_DATA_HOME", (data_.path() / "data").c_str(), 1);
    channel::ChannelState::Record record;
    record.channel = channel::Channel::Local;
    record.sentry_url = base::Secret(reports_.dsn("crash-key"));
    channel::ChannelState::set(record);
  }
  ~CrashReportingStartTest() override {
    channel::ChannelState::set({});
    // An unset variable is told apart from an empty one, so it is unset again rather than left as
    // an empty string.
    if (saved_data_home_) {
      ::setenv("XDG_DATA_HOME", saved_data_home_->c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }

  // The user field of the first report the client sends.
  std::optional<nlohmann::json> reported_user(crash_reporting::CrashReportClient& client) {
    client.capture_event("error", "at start", "vorn::test");
    // No report in time gives nullopt, while a report without a user gives a JSON null, so a test
    // can tell silence from an anonymous report.
    if (!base::wait_until([&] { return !reports_.bodies().empty(); })) return std::nullopt;
    const nlohmann::json event = crash_reporting::event_of(reports_.bodies().front());
    return event.contains("user") ? event["user"] : nlohmann::json();
  }

  base::TempDir data_;
  std::optional<std::string> saved_data_home_;
  crash_reporting::ReportServer reports_;
  server::ServerApi server_api_;
  features::testing::ScopedFlag crash_reporting_{FeatureFlag::CrashReporting, true};
};

TEST_F(CrashReportingStartTest, AUserStoredByAnEarlierRunIsNamedInTheReports) {
  auto stored = server::User::from_json(kStoredAda);
  ASSERT_TRUE(stored) << stored.error().to_string();
  server_api_.set_user(std::move(*stored));
  const auto client = start_crash_reporting(server_api_);
  ASSERT_TRUE(client);
  // The stored local_id becomes the report's id and the display name its username.
  EXPECT_EQ(reported_user(*client),
            (nlohmann::json{{"id", "local-ada"}, {"email", "ada@example.com"}, {"username", "Ada"}}));
  client->close();
}

TEST_F(CrashReportingStartTest, WithNobodySignedInTheReportsNameNobody) {
  const auto client = start_crash_reporting(server_api_);
  ASSERT_TRUE(client);
  // Comparing with a JSON null also proves that a report arrived, because an empty optional would
  // not be equal to it.
  EXPECT_EQ(reported_user(*client), nlohmann::json());
  client->close();
}

TEST_F(CrashReportingStartTest, NoClientRunsWhileCrashReportingIsOff) {
  // The endpoint stays configured, so the flag alone must keep the client from starting.
  crash_reporting_.set(false);
  EXPECT_FALSE(start_crash_reporting(server_api_));
}

}  // namespace
}  // namespace vorn::startup
