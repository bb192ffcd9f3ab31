#include "app/services/logging/crash_report_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <atomic>
#include <mutex>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/services/logging/init_logging.h"
#include "app/services/logging/test_report_server.h"
#include "base/logging.h"
#include "base/test_temp_dir.h"

namespace vorn::crash_reporting {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(CrashReporting, EnvironmentNamesAndNativeLevels) {
  const std::pair<channel::Channel, std::string_view> environments[] = {
      {channel::Channel::Stable, "stable_release"},   {channel::Channel::Beta, "beta_release"},
      {channel::Channel::Canary, "canary_release"},   {channel::Channel::Preview, "preview_release"},
      {channel::Channel::Dev, "dev_release"},         {channel::Channel::Integration, "integration_test"},
      {channel::Channel::Local, "local"},
  };
  for (const auto& [channel, name] : environments) {
    EXPECT_EQ(channel::release_mode(channel), name);
  }
  const std::pair<std::string_view, int> levels[] = {
      {"none", 0}, {"debug", 1}, {"info", 2},   {"warning", 3},
      {"error", 4}, {"fatal", 5}, {"Fatal", 4}, {"verbose", 4}, {"", 4},
  };
  for (const auto& [text, level] : levels) {
    EXPECT_EQ(native_level_with_string(text), level) << text;
  }
}

TEST(CrashReporting, DsnGivesTheEnvelopeEndpointAndKey) {
  auto dsn = parse_dsn(base::Secret("https://abc123@o1.ingest.example.test/42"));
  ASSERT_TRUE(dsn.has_value());
  EXPECT_EQ(dsn->envelope_url, "https://o1.ingest.example.test/api/42/envelope/");
  EXPECT_EQ(dsn->public_key.expose(), "abc123");
  EXPECT_EQ(parse_dsn(base::Secret("http://k:old@127.0.0.1:9000/sub/7"))->envelope_url,
            "http://127.0.0.1:9000/sub/api/7/envelope/");
  for (const char* bad : {"", "not a url", "https://host/42", "ftp://k@host/1", "https://k@host/",
                          "https://k@host/abc", "https://@host/1", "https://k@host?x/1"}) {
    auto parsed = parse_dsn(base::Secret(bad));
    ASSERT_FALSE(parsed.has_value()) << bad;
    EXPECT_EQ(parsed.error().to_string(), "invalid value for DSN");
  }
}

CrashReportOptions options(std::string dsn) {
  return CrashReportOptions{.dsn = base::Secret(std::move(dsn)),
                            .release = "v0.2026.12.19.06.00.dev_00",
                            .environment = "dev_release"};
}

TEST(CrashReporting, LogRecordsBecomeEventsAndBreadcrumbsWithSecretsMasked) {
  ReportServer server;
  base::TempDir dir;
  auto client = init_client(true, options(server.dsn("publickey1")));
  ASSERT_TRUE(client.has_value());
  ASSERT_NE(*client, nullptr);
  setenv("XDG_STATE_HOME", dir.path().c_str(), 1);
  ASSERT_TRUE(init_logging(spdlog::level::info, {}, "vorn.log", *client).has_value());
  unsetenv("XDG_STATE_HOME");
  (*client)->set_user({.id = "local-7", .email = "user@example.com", .username = std::nullopt,
                       .display_name = "Jo"});
  auto log = base::logger("vorn::test");
  log->debug("not offered");
  log->info("returned from https://app.example.test/auth?refresh_token=SECRETTOKEN");
  log->warn("signed in as someone@example.org");
  log->error("Beachball detected!");
  (*client)->close();
  base::init_logging({.file_path = (dir.path() / "after.log").string()});

  const auto bodies = server.bodies();
  ASSERT_EQ(bodies.size(), 1U);
  EXPECT_THAT(server.auth()[0], HasSubstr("sentry_key=publickey1"));
  for (const char* secret : {"SECRETTOKEN", "someone@example.org", "publickey1"}) {
    EXPECT_THAT(bodies[0], Not(HasSubstr(secret)));
  }
  const auto event = event_of(bodies[0]);
  EXPECT_EQ(event["level"], "error");
  EXPECT_EQ(event["message"]["formatted"], "Beachball detected!");
  EXPECT_EQ(event["logger"], "vorn::test");
  EXPECT_EQ(event["release"], "v0.2026.12.19.06.00.dev_00");
  EXPECT_EQ(event["environment"], "dev_release");
  EXPECT_EQ(event["user"]["id"], "local-7");
  EXPECT_EQ(event["user"]["username"], "user@example.com");
  EXPECT_EQ(event["extra"]["Display Name"], "Jo");
  const auto& crumbs = event["breadcrumbs"]["values"];
  ASSERT_EQ(crumbs.size(), 2U);
  EXPECT_EQ(crumbs[0]["level"], "info");
  EXPECT_EQ(crumbs[0]["category"], "vorn::test");
  EXPECT_EQ(crumbs[0]["message"], "returned from https://app.example.test/auth?<masked>");
  EXPECT_EQ(crumbs[1]["level"], "warning");
  EXPECT_EQ(crumbs[1]["message"], "signed in as <email>");
  EXPECT_GT(crumbs[1]["timestamp"].get<double>(), 1.6e9);
  // The error record is still written to the log.
  EXPECT_THAT(dir.read("vorn/vorn.log"), HasSubstr("[ERROR] Beachball detected!"));
}

TEST(CrashReporting, KeepsTheNewestHundredBreadcrumbs) {
  ReportServer server;
  auto client = CrashReportClient::start(options(server.dsn("k")));
  ASSERT_TRUE(client.has_value());
  for (int i = 0; i < 150; ++i) {
    (*client)->add_breadcrumb({.level = "info", .category = "", .message = std::to_string(i)});
  }
  (*client)->capture_event("error", "boom", "vorn");
  (*client)->close();
  ASSERT_EQ(server.bodies().size(), 1U);
  const auto crumbs = event_of(server.bodies()[0])["breadcrumbs"]["values"];
  ASSERT_EQ(crumbs.size(), 100U);
  EXPECT_EQ(crumbs.front()["message"], "50");
  EXPECT_EQ(crumbs.back()["message"], "149");
}

TEST(CrashReporting, OffWithoutAnEndpointOrWhenSwitchedOff) {
  ReportServer server;
  auto no_endpoint = init_client(true, options(""));
  ASSERT_TRUE(no_endpoint.has_value());
  EXPECT_EQ(*no_endpoint, nullptr);
  auto switched_off = init_client(false, options(server.dsn("k")));
  ASSERT_TRUE(switched_off.has_value());
  EXPECT_EQ(*switched_off, nullptr);
  auto broken = init_client(true, options("https://no-key.example.test/1"));
  ASSERT_FALSE(broken.has_value());
  EXPECT_EQ(broken.error().to_string(), "invalid value for DSN");
  EXPECT_TRUE(server.bodies().empty());
}

TEST(CrashReporting, AnUnreachableServiceNeitherBlocksNorFailsTheCaller) {
  // A port nobody listens on: bound, read back, closed.
  const int probe = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(probe, reinterpret_cast<sockaddr*>(&address), size), 0);
  ASSERT_EQ(getsockname(probe, reinterpret_cast<sockaddr*>(&address), &size), 0);
  close(probe);
  const int port = ntohs(address.sin_port);
  auto client = CrashReportClient::start(options(fmt::format("http://k@127.0.0.1:{}/1", port)));
  ASSERT_TRUE(client.has_value());
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) {
    (*client)->capture_event("error", "boom", "vorn");
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(200));
  (*client)->close();
}

}  // namespace
}  // namespace vorn::crash_reporting
