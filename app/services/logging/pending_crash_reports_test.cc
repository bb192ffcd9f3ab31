#include "app/services/logging/pending_crash_reports.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/services/logging/test_report_server.h"
#include "base/test_temp_dir.h"

namespace vorn::crash_reporting {
namespace {

namespace fs = std::filesystem;

// Sends what `folder` holds through a client of `server`, and waits until it has been posted.
void send_through(const ReportServer& server, const fs::path& folder) {
  auto client = CrashReportClient::start(CrashReportOptions{
      .dsn = base::Secret(server.dsn("k")), .release = "v1", .environment = "local"});
  ASSERT_TRUE(client.has_value());
  send_pending_crash_reports(client->get(), folder);
  (*client)->close();
}

TEST(PendingCrashReports, EachIsSentAsAFatalEventAndRemovedOnlyOnceTheServiceTookIt) {
  ReportServer server;
  base::TempDir dir;
  const fs::path report =
      dir.write("crash-1700000000-42.txt",
                "fatal signal SIGSEGV (11) at address 0x0\nbacktrace:\nvorn(+0x1234)\n"
                "uncaught exception: GET https://api.example.test/x?token=SECRET failed\n");

  // Without an endpoint nothing is sent and the report waits.
  send_pending_crash_reports(nullptr, dir.path());
  EXPECT_TRUE(fs::exists(report));

  server.answer_with(503);
  send_through(server, dir.path());
  ASSERT_EQ(server.bodies().size(), 1u);
  EXPECT_TRUE(fs::exists(report));

  server.answer_with(200);
  send_through(server, dir.path());
  ASSERT_EQ(server.bodies().size(), 2u);
  EXPECT_FALSE(fs::exists(report));
  const nlohmann::json event = event_of(server.bodies()[1]);
  EXPECT_EQ(event["level"], "fatal");
  const std::string message = event["message"]["formatted"];
  EXPECT_EQ(message.rfind("fatal signal SIGSEGV (11) at address 0x0\nbacktrace:\n", 0), 0u);
  EXPECT_EQ(message.find("SECRET"), std::string::npos);

  // Sent once: a later start finds nothing.
  send_through(server, dir.path());
  EXPECT_EQ(server.bodies().size(), 2u);
}

}  // namespace
}  // namespace vorn::crash_reporting
