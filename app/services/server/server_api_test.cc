/*
 * Runs ServerApi against a local HTTP server whose answers are scripted per path, and checks both
 * what the client sends and what it makes of each answer. The fixture points the static channel
 * state at that server before a test starts; tests that need another root or the sign-in endpoints
 * set a whole new record. Tests that need a session install a user whose token is still valid.
 * Where a second thread must have a request under way, the test polls the server's record of
 * requests before it acts, which fixes the order of events.
 */
#include "app/services/server/server_api.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

#include "app/config/channel_state.h"
#include "app/services/server/test_user.h"
#include "base/test_http_server.h"

namespace vorn::server {
namespace {

using base::http::testing::Answer;
using base::http::testing::TestHttpServer;

// Starts from test_user() and sets the values that later expectations name: the bearer token
// "the-id-token", the id "local-1" and the email.
User signed_in_user() {
  User user = testing::test_user();
  // Valid for an hour, so no renewal is asked for.
  user.id_token = UserToken(
      {base::Secret("the-id-token"),
       base::Secret("r"),
       {std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now()) +
            std::chrono::hours(1),
        std::chrono::seconds(0)}});
  user.local_id = "local-1";
  user.metadata.email = "a@example.com";
  return user;
}

// The variables stand as b before a so that a client which sorted the keys would be noticed. The
// empty success text and the absent prefix select the default log and error wording.
const GraphqlOperation kOperation{
    .query = "query GetUser { user { id } }",
    .operation_name = "GetUser",
    .variables = {{"b", 2}, {"a", 1}},
    .success_text = "",
    .failure_prefix = std::nullopt,
    .reads_data = true,
};

class ServerApiTest : public ::testing::Test {
 protected:
  // server_ is a member and so already constructed here, which means its URL is known.
  void SetUp() override {
    channel::ChannelState::Record record;
    record.server_root_url = server_.url();
    channel::ChannelState::set(record);
  }
  TestHttpServer server_;
};

TEST_F(ServerApiTest, AGraphqlQueryAndItsAnswerRoundTrip) {
  ServerApi api;
  api.set_user(signed_in_user());
  // The answer holds data and errors together: the errors do not fail the request as long as data
  // is there.
  server_.answer(
      "/graphql",
      Answer{.body = R"({"data":{"user":{"id":"7"}},"errors":[{"message":"partial"}]})"});
  auto data = api.graphql_request(kOperation);
  ASSERT_TRUE(data) << data.error().to_string();
  // The extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ(*data, (nlohmann::json{{"user", {{"id", "7"}}}}));
  const auto request = server_.requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.header("Authorization"), "Bearer the-id-token");
  EXPECT_EQ(request.header("Content-Type"), "application/json");
  // Compared as text, not as parsed JSON, because the order counts: variables, query,
  // operationName, and b before a within the variables.
  EXPECT_EQ(request.body, R"({"variables":{"b":2,"a":1},"query":"query GetUser { user { id } }",)"
                          R"("operationName":"GetUser"})");
}

TEST_F(ServerApiTest, GraphqlFailures) {
  ServerApi api;
  api.set_user(signed_in_user());
  struct Case {
    int status;
    const char* body;
    std::optional<std::string> prefix;
    const char* error;
  };
  // A 201 is a failure just like a 500. Without a prefix the error is quoted again, so its inner
  // quotes come out escaped; with a prefix it follows unchanged. A 200 whose data is null or
  // absent fails too.
  const Case cases[] = {
      {201, R"({"error":"say \"no\""})", std::nullopt,
       R"(posting to server failed for GetUser, error: "say \"no\"")"},
      {500, R"({"error":"say \"no\""})",
       "posting to server failed: ", R"(posting to server failed: say "no")"},
      {500, "<html>oops</html>", std::nullopt, nullptr},
      {200, R"({"data":null})", std::nullopt, "missing response data"},
      {200, R"({"errors":[]})", std::nullopt, "missing response data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    server_.answer("/graphql", Answer{.status = c.status, .body = c.body});
    GraphqlOperation operation = kOperation;
    operation.failure_prefix = c.prefix;
    auto data = api.graphql_request(operation);
    ASSERT_FALSE(data);
    // A null error marks the row whose body is not JSON. Its exact message is left open; the row
    // only requires that the usual failure wording is not used.
    if (c.error != nullptr) {
      EXPECT_EQ(data.error().to_string(), c.error);
    } else {
      EXPECT_EQ(data.error().to_string().find("posting to server failed"), std::string::npos);
    }
  }
}

TEST_F(ServerApiTest, SignedOutSendsNothingAndUsesOneAnonymousId) {
  ServerApi api;
  // Both calls must fail before they reach the network, which the empty request list below
  // confirms.
  auto data = api.graphql_request(kOperation);
  ASSERT_FALSE(data);
  EXPECT_EQ(data.error().to_string(), "Cannot make graphql request when logged out");
  auto refreshed = api.refresh_user();
  ASSERT_FALSE(refreshed);
  EXPECT_EQ(refreshed.error().to_string(), "failed to retrieve current user");
  EXPECT_TRUE(server_.requests().empty());

  const std::string id = api.user_id();
  // The shape of a random UUID: the third group starts with the version digit 4 and the fourth
  // with one of the variant digits 8, 9, a or b.
  EXPECT_TRUE(std::regex_match(
      id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")));
  // The id stays the same within one ServerApi, while a second instance gets its own.
  EXPECT_EQ(api.user_id(), id);
  EXPECT_NE(ServerApi().user_id(), id);
  EXPECT_EQ(api.username_for_display(), std::nullopt);

  api.set_user(signed_in_user());
  EXPECT_EQ(api.user_id(), "local-1");
  EXPECT_EQ(api.username_for_display(), "a@example.com");
}

TEST_F(ServerApiTest, ASlowServerTripsTheTimeBound) {
  ServerApi api({.send_timeout = std::chrono::seconds(1), .body_timeout = std::chrono::seconds(1)});
  api.set_user(signed_in_user());
  // The answer takes three seconds against bounds of one. The 2.9 second limit below lies under
  // that delay, so the test passes only if the client gave up by itself.
  server_.answer("/graphql", Answer{.delay = std::chrono::milliseconds(3000)});
  const auto start = std::chrono::steady_clock::now();
  auto data = api.graphql_request(kOperation);
  ASSERT_FALSE(data);
  EXPECT_EQ(data.error().to_string(), "error sending request: operation timed out");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2900));
}

TEST_F(ServerApiTest, TheServerTimeIsAskedForOnceAfterASuccess) {
  ServerApi api;
  // A failed fetch must not be remembered, or the later calls could not succeed.
  server_.answer("/current_time", Answer{.status = 503, .body = R"({"error":"down"})"});
  auto failed = api.server_time();
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().to_string(), "fetching time from server failed: down");

  server_.answer("/current_time",
                 Answer{.body = R"({"current_time":"2022-06-01T14:00:00+02:00"})"});
  // Two callers ask at the same time, yet the server sees two requests in total: the failed one
  // above and a single one shared by both callers.
  std::thread other([&] { EXPECT_TRUE(api.server_time()); });
  auto time = api.server_time();
  other.join();
  ASSERT_TRUE(time) << time.error().to_string();
  EXPECT_EQ(time->time.offset, std::chrono::hours(2));
  EXPECT_EQ(to_rfc3339(time->time), "2022-06-01T14:00:00+02:00");
  EXPECT_EQ(server_.requests().size(), 2u);

  ServerTime earlier = *time;
  // Moving the fetch a minute into the past makes current_time() add that minute, so 14:00 becomes
  // 14:01. The first 16 characters end at the minutes, which leaves out seconds that may have
  // passed meanwhile.
  earlier.fetched_at -= std::chrono::minutes(1);
  EXPECT_EQ(to_rfc3339(earlier.current_time()).substr(0, 16), "2022-06-01T14:01");
}

TEST_F(ServerApiTest, AFailedLoginSignsOut) {
  ServerApi api;
  // Someone is signed in beforehand, so the missing user at the end shows that the failed login
  // removed them.
  api.set_user(signed_in_user());
  channel::ChannelState::Record record;
  record.server_root_url = server_.url();
  record.firebase_auth_url = server_.url();
  record.firebase_api_key = base::Secret("k");
  channel::ChannelState::set(record);
  server_.answer("/v1/token",
                 Answer{.status = 400, .body = R"({"error":{"message":"USER_DISABLED"}})"});
  EXPECT_FALSE(api.login(AuthResult{base::Secret("r"), true, std::nullopt}));
  EXPECT_FALSE(api.user());
}

}  // namespace
}  // namespace vorn::server

namespace vorn::server {
namespace {

TEST_F(ServerApiTest, NoRequestLeavesForAServiceRootThatIsMissingOrInTheClear) {
  ServerApi api;
  api.set_user(signed_in_user());
  struct ServiceRootCase {
    const char* root;
    const char* error;
  };
  const ServiceRootCase cases[] = {
      {"", "the service is not configured"},
      {"http://service.example.com", "the service root is neither https nor on this machine"},
  };
  // The root is read at each request, so a new record takes effect on the api built above. The
  // user is signed in, so the graphql request is not refused for being signed out.
  for (const auto& c : cases) {
    channel::ChannelState::Record record;
    record.server_root_url = c.root;
    channel::ChannelState::set(record);
    EXPECT_EQ(api.graphql_request(kOperation).error().to_string(), c.error);
    EXPECT_EQ(api.server_time().error().to_string(), c.error);
  }
  EXPECT_TRUE(server_.requests().empty());
}

TEST_F(ServerApiTest, ChangingTheUserDoesNotWaitForARequestInFlight) {
  ServerApi api;
  api.set_user(signed_in_user());
  server_.answer("/graphql", Answer{.body = R"({"data":{}})", .delay = std::chrono::seconds(2)});
  std::atomic<bool> answered = false;
  std::thread request([&] {
    EXPECT_TRUE(api.graphql_request(kOperation));
    answered = true;
  });
  // Waits until the server has the request, so the sign-out below falls within its two-second
  // delay.
  while (server_.requests().empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  api.set_user(std::nullopt);
  // Still false: set_user returned before the answer came, so the request does not hold the user
  // lock while it waits. The request itself still succeeds after the sign-out.
  EXPECT_FALSE(answered);
  request.join();
}

// The renewal that a window starts at every launch may still be on its way at a sign-out; its
// answer must not sign the user in again (and be written back to the secret store).
TEST_F(ServerApiTest, ASignOutWhileTheUserIsRefreshedWins) {
  channel::ChannelState::Record record;
  record.server_root_url = server_.url();
  record.firebase_auth_url = server_.url();
  channel::ChannelState::set(record);
  // The half-second delay keeps the renewal open long enough for the sign-out to fall into it.
  server_.answer("/v1/token",
                 Answer{.body = R"({"expires_in":"3600","token_type":"Bearer","refresh_token":"r",)"
                                R"("id_token":"fresh","user_id":"local-1"})",
                        .delay = std::chrono::milliseconds(500)});
  server_.answer(
      "/v1/accounts:lookup",
      Answer{
          .body =
              R"({"users":[{"localId":"local-1","email":"a@example.com","providerUserInfo":[]}]})"});
  ServerApi api;
  api.set_user(signed_in_user());
  // Starts as an error because it needs some value; the thread overwrites it, and it is read only
  // after the join.
  FetchResult<User> refreshed = tl::unexpected(FetchUserError::invalid_user());
  std::thread refresh([&] { refreshed = api.refresh_user(); });
  while (server_.requests().empty()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  api.set_user(std::nullopt);
  refresh.join();
  // Both scripted answers were good, so the failure comes from the user having changed meanwhile.
  EXPECT_FALSE(refreshed);
  EXPECT_FALSE(api.user());

  // Undisturbed, the renewal replaces the user.
  api.set_user(signed_in_user());
  // The stored token is still valid for an hour, yet refresh_user asks for a new one: "fresh" from
  // the scripted answer replaces "the-id-token".
  auto renewed = api.refresh_user();
  ASSERT_TRUE(renewed) << renewed.error().debug_string();
  EXPECT_EQ(api.user()->id_token.get_id_token()->expose(), "fresh");
}

}  // namespace
}  // namespace vorn::server
