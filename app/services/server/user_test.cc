/*
 * Tests sign-in, token renewal and the stored form of a user against a local HTTP server. Each
 * test starts with both service addresses pointing at that server, sets the answers for the paths
 * it needs, and then checks the resulting user or the exact error text. Some also read back the
 * recorded requests, to prove what was sent or that nothing more was sent.
 */
#include "app/services/server/user.h"

#include <gtest/gtest.h>

#include "app/config/channel_state.h"
#include "app/services/server/test_user.h"
#include "base/test_http_server.h"
#include "base/test_log_capture.h"

namespace vorn::server {
namespace {

using base::http::testing::Answer;
using base::http::testing::TestHttpServer;

constexpr const char* kApiKey = "test-api-key";

// Starts from a fresh record, so fields not named here keep their defaults. The setting goes
// through a static function rather than an object, so a test can call this again to replace what
// `SetUp` installed.
void install(std::string identity_url, std::string root_url) {
  channel::ChannelState::Record record;
  record.firebase_api_key = base::Secret(kApiKey);
  record.firebase_auth_url = std::move(identity_url);
  record.server_root_url = std::move(root_url);
  channel::ChannelState::set(record);
}

class UserTest : public ::testing::Test {
 protected:
  void SetUp() override { install(server_.url(), server_.url()); }
  TestHttpServer server_;
};

// Goes through the answers of the token endpoint one by one, with the same path answered anew for
// each row.
TEST_F(UserTest, TokenAnswersMapToTheirResults) {
  struct Case {
    int status;
    const char* body;
    // Empty: success.
    const char* error;
  };
  // The four known codes must match in full and in case: "TOKEN_EXPIRED" means an invalid user,
  // "token_expired" is a general failure. `expires_in` has to be a string, so the bare number 3600
  // matches no variant, while an answer holding both an error and a token counts as success. "12s"
  // fails as a number; seventeen nines are all digits but too long a lifetime.
  const Case cases[] = {
      {200, R"({"expires_in":"3600","id_token":"new"})", ""},
      {400, R"({"error":{"message":"INVALID_REFRESH_TOKEN"}})", "Invalid user"},
      {400, R"({"error":{"message":"USER_NOT_FOUND"}})", "Invalid user"},
      {400, R"({"error":{"message":"TOKEN_EXPIRED"}})", "Invalid user"},
      {400, R"({"error":{"message":"USER_DISABLED"}})", "Invalid user"},
      {400, R"({"error":{"message":"INVALID_REFRESH_TOKEN : more"}})",
       "Failed to exchange refresh token with access token \"INVALID_REFRESH_TOKEN : more\""},
      {400, R"({"error":{"message":"token_expired"}})",
       "Failed to exchange refresh token with access token \"token_expired\""},
      {200, R"({"expires_in":3600,"id_token":"new"})",
       "data did not match any variant of untagged enum GenerateAccessTokenResponse"},
      {200, R"({"error":{"message":"X"},"expires_in":"60","id_token":"new"})", ""},
      {200, R"({"expires_in":"12s","id_token":"new"})", "invalid digit found in string"},
      {200, R"({"expires_in":"99999999999999999","id_token":"new"})",
       "token lifetime out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    server_.answer("/v1/token", Answer{.status = c.status, .body = c.body});
    auto token = generate_access_token(base::Secret(kApiKey), base::Secret("refresh me"));
    if (*c.error == '\0') {
      ASSERT_TRUE(token) << token.error().to_string();
      EXPECT_EQ(token->id_token.expose(), "new");
      // The answers hold no refresh token, so the one that was sent must be carried into the
      // result.
      EXPECT_EQ(token->refresh_token.expose(), "refresh me");
    } else {
      ASSERT_FALSE(token);
      EXPECT_EQ(token.error().to_string(), c.error);
      // Checks the kind in both directions: rows with another text must not be reported as an
      // invalid user.
      EXPECT_EQ(token.error().kind() == FetchUserError::Kind::InvalidUser,
                std::string_view(c.error) == "Invalid user");
    }
  }
  // The first row's request stands for all, since each row sends the same key and token. The space
  // in "refresh me" shows the form encoding, which turns it into "+".
  const auto request = server_.requests().front();
  EXPECT_EQ(request.path, "/v1/token");
  EXPECT_EQ(request.query, std::string("key=") + kApiKey);
  EXPECT_EQ(request.body, "grant_type=refresh_token&refresh_token=refresh+me");
}

TEST_F(UserTest, AnUnreachableIdentityServiceFallsBackToTheProxy) {
  // Nothing listens at the identity address, while the root address still reaches the test server,
  // so only the proxy paths can answer.
  install(base::http::testing::closed_port_url(), server_.url());
  server_.answer("/proxy/token", Answer{.body = R"({"expires_in":"3600","id_token":"id"})"});
  server_.answer("/proxy/identity",
                 Answer{.body = R"({"users":[{"localId":"L","providerUserInfo":[{},)"
                                R"({"email":"second@example.com","displayName":"Ann"}]}]})"});
  // Capturing starts before the call, so that both fallback messages are caught.
  base::LogCapture log("vorn::server::user");
  auto user = User::authenticate(AuthResult{base::Secret("r"), false, std::nullopt});
  ASSERT_TRUE(user) << user.error().to_string();
  EXPECT_EQ(user->local_id, "L");
  // The account has no email of its own and its first provider entry is empty, so the address and
  // name must come from the second entry.
  EXPECT_EQ(user->metadata.email, "second@example.com");
  EXPECT_EQ(user->metadata.display_name, "Ann");
  EXPECT_FALSE(user->is_onboarded);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "info: Initial auth request failed; attempting fallback...",
                             "info: Initial identity request failed; attempting fallback..."}));
  // The failed direct attempts never reached this server, so index 0 is the proxy's token request
  // and index 1 its identity request.
  EXPECT_EQ(server_.requests()[1].body, "id_token=id");
}

TEST_F(UserTest, AccountLookupFailures) {
  // Each sign-in below first exchanges its refresh token, so this answer has to succeed for the
  // lookup to be reached at all.
  server_.answer("/v1/token", Answer{.body = R"({"expires_in":"3600","id_token":"id"})"});
  // The first row has a provider entry but no email anywhere. The second has an email, yet the
  // provider list is still required. The third is an empty list of users, which has an error of
  // its own.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"users":[{"localId":"L","providerUserInfo":[{"displayName":"x"}]}]})",
       "Email address missing from user information"},
      {R"({"users":[{"localId":"L","email":"a@b.c"}]})", "missing field `providerUserInfo`"},
      {R"({"users":[]})", "field `users` was unexpectedly empty in GetUserDataResponse"},
  };
  for (const auto& [body, error] : cases) {
    server_.answer("/v1/accounts:lookup", Answer{.body = body});
    auto user = User::authenticate(AuthResult{base::Secret("r"), true, std::nullopt});
    ASSERT_FALSE(user);
    EXPECT_EQ(user.error().to_string(), error);
  }
}

TEST_F(UserTest, StoredUsersRoundTripAndReadBothMetadataForms) {
  // The instant is 12:00:00.123 UTC with an offset of two hours, so the stored text reads
  // 14:00:00.123+02:00. Reading it back must give an equal snapshot.
  const OffsetDateTime expiry{std::chrono::sys_days(std::chrono::year(2022) / 6 / 1) +
                                  std::chrono::hours(12) + std::chrono::milliseconds(123),
                              std::chrono::hours(2)};
  User user{.id_token = UserToken({base::Secret("id"), base::Secret("rt"), expiry}),
            .refresh_token = base::Secret("rt"),
            .local_id = "L",
            .metadata = {"a@b.c", "Ann", std::nullopt, std::nullopt},
            .is_onboarded = false};
  const std::string text = user.to_json();
  // Metadata is written flat, beside `local_id`, and absent values are written as null instead of
  // being left out.
  EXPECT_EQ(text, R"({"id_token":{"id_token":"id","refresh_token":"rt","expiration_time":)"
                  R"("2022-06-01T14:00:00.123+02:00"},"refresh_token":"rt","local_id":"L",)"
                  R"("email":"a@b.c","display_name":"Ann","photo_url":null,"screen_name":null,)"
                  R"("is_onboarded":false})");
  auto read = User::from_json(text);
  ASSERT_TRUE(read) << read.error().to_string();
  EXPECT_EQ(read->metadata, user.metadata);
  EXPECT_EQ(read->id_token.snapshot(), user.id_token.snapshot());
  EXPECT_FALSE(read->is_onboarded);

  // A fragment without its outer braces; each use below adds them together with the metadata form
  // under test.
  const char* token =
      R"("id_token":{"id_token":"i","refresh_token":"r","expiration_time":"2022-06-01T12:00:00Z"},"refresh_token":"r","local_id":"L")";
  auto nested = User::from_json(std::string("{") + token + R"(,"metadata":{"email":"n@b.c"}})");
  ASSERT_TRUE(nested);
  EXPECT_EQ(nested->metadata.email, "n@b.c");
  // The nested text has no `is_onboarded`, and a missing flag reads as true. The false in the
  // round trip above therefore had to be stored.
  EXPECT_TRUE(nested->is_onboarded);
  // Exactly one metadata form is accepted: both together are ambiguous, and neither is a missing
  // field.
  const std::pair<std::string, const char*> failures[] = {
      {std::string("{") + token + R"(,"email":"a","metadata":{"email":"n"}})",
       "`metadata` is both flattened and not"},
      {std::string("{") + token + "}", "missing field `metadata`"},
  };
  for (const auto& [json, error] : failures) {
    auto failed = User::from_json(json);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().to_string(), error);
  }
}

TEST_F(UserTest, RenewalThroughOneCopyServesEveryCopy) {
  server_.answer("/v1/token", Answer{.body = R"({"expires_in":"3600","id_token":"renewed"})"});
  // The copy is taken before the renewal, so the new token can reach `user` only through state
  // that the two share.
  User user = testing::test_user();  // expires now
  User copy = user;
  auto token = copy.id_token.get_id_token();
  ASSERT_TRUE(token);
  EXPECT_EQ(token->expose(), "renewed");
  EXPECT_EQ(user.id_token.snapshot().id_token.expose(), "renewed");
  // Fresh for another hour: no further request.
  EXPECT_TRUE(user.id_token.get_id_token());
  // Counts the requests of both calls: the renewal through `copy` and the later read through
  // `user`.
  EXPECT_EQ(server_.requests().size(), 1u);
}

}  // namespace
}  // namespace vorn::server
