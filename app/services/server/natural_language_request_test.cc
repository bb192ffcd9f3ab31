/*
 * Runs the sentence-to-command request against a scripted local service, checking both what goes
 * out and how the answer is read. A test that needs a particular answer scripts it for the path
 * before the call, then looks at the requests the service recorded. Failures are told apart by the
 * alternative held in the error's variant, so the tests check that first and the text or inner
 * kind after it.
 */
#include "app/services/server/natural_language_request.h"

#include <gtest/gtest.h>

#include "app/services/server/test_signed_in_service.h"
#include "base/test_http_server.h"

namespace vorn::server {
namespace {

using test_service::Answer;

constexpr const char* kNaturalLanguagePath = "/generate_command_with_natural_language";

// `count` is the number of pieces, not bytes: 500 times "é" is 500 characters but 1000 bytes in
// UTF-8.
std::string repeat(std::string_view piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += piece;
  }
  return out;
}

class NaturalLanguageRequestTest : public ::testing::Test {
 protected:
  testing::SignedInService fixture_;
};

TEST_F(NaturalLanguageRequestTest, SendsThePromptWithTheIdTokenAndTrimsTheCommand) {
  // The blanks and the newline sit inside the JSON string, so they survive decoding and only
  // trimming removes them. The extra "model" member must not make the answer fail.
  fixture_.service.script_path(kNaturalLanguagePath,
                               Answer{.body = R"({"response":"  ls -la\n","model":"x"})"});
  auto command = generate_command_with_natural_language(*fixture_.api, "list \"all\" files");
  ASSERT_TRUE(command);
  EXPECT_EQ(*command, "ls -la");
  const auto requests = fixture_.service.requests_to(kNaturalLanguagePath);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "POST");
  // The whole body is compared as text, so this pins the escaping of the quotes as well as the
  // absence of other members.
  EXPECT_EQ(requests[0].body, R"({"prompt":"list \"all\" files"})");
  EXPECT_EQ(requests[0].header("Authorization"), "Bearer id-token-1");
  EXPECT_EQ(requests[0].header("Content-Type"), "application/json");
}

TEST_F(NaturalLanguageRequestTest, PromptLengthCountsCharactersNotBytes) {
  // 500 two-byte characters go out; one more is refused before the user is looked at.
  auto sent = generate_command_with_natural_language(*fixture_.api, repeat("é", 500));
  EXPECT_TRUE(sent);
  fixture_.api->set_user(std::nullopt);
  auto refused = generate_command_with_natural_language(*fixture_.api, repeat("é", 501));
  ASSERT_FALSE(refused);
  EXPECT_TRUE(
      std::holds_alternative<NaturalLanguageRequestError::InputTooLong>(refused.error().kind));
  // A short prompt passes the length check and so gets as far as the sign-in check.
  auto signed_out = generate_command_with_natural_language(*fixture_.api, "hi");
  ASSERT_FALSE(signed_out);
  const auto* other = std::get_if<NaturalLanguageRequestError::Other>(&signed_out.error().kind);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->message, "Cannot send command generation requests when logged out");
  // Of the three calls only the first reached the service; both refusals happened locally.
  EXPECT_EQ(fixture_.service.requests_to(kNaturalLanguagePath).size(), 1u);
}

TEST_F(NaturalLanguageRequestTest, AnswersAreReadWhateverTheirStatus) {
  struct NaturalLanguageAnswerCase {
    int status;
    const char* body;
    const char* command;         // nullptr: an Other error
    const char* error_contains;  // for errors
  };
  // The first row succeeds with status 500, since a readable "response" is enough. The second has
  // an ideographic space and a no-break space around the command, so trimming has to know Unicode
  // white space, not just ASCII.
  const NaturalLanguageAnswerCase cases[] = {
      {500, R"({"response":"du -sh ."})", "du -sh .", nullptr},
      {200, "{\"response\":\"\\u3000git status\\u00a0\\n\"}", "git status", nullptr},
      {200, R"({"other":"x"})", nullptr, "null"},
      {200, R"({"response":5})", nullptr, "expected a string"},
      {200, R"({"response":null})", nullptr, "null"},
      {200, "", nullptr, ""},
      {500, "<html>oops</html>", nullptr, ""},
  };
  for (const auto& c : cases) {
    fixture_.service.script_path(kNaturalLanguagePath, Answer{.status = c.status, .body = c.body});
    auto result = generate_command_with_natural_language(*fixture_.api, "p");
    if (c.command != nullptr) {
      ASSERT_TRUE(result) << c.body;
      EXPECT_EQ(*result, c.command);
      continue;
    }
    ASSERT_FALSE(result) << c.body;
    const auto* other = std::get_if<NaturalLanguageRequestError::Other>(&result.error().kind);
    ASSERT_NE(other, nullptr) << c.body;
    EXPECT_NE(other->message.find(c.error_contains), std::string::npos) << other->message;
  }
}

TEST_F(NaturalLanguageRequestTest, AnUnreachableServiceIsAnHttpError) {
  channel::ChannelState::Record record;
  // Nothing listens on this port, so the connection itself fails. The record is set after the
  // fixture is built and before the call, which makes the request use this root.
  record.server_root_url = base::http::testing::closed_port_url();
  channel::ChannelState::set(record);
  auto result = generate_command_with_natural_language(*fixture_.api, "p");
  ASSERT_FALSE(result);
  const auto* http = std::get_if<NaturalLanguageRequestError::Http>(&result.error().kind);
  ASSERT_NE(http, nullptr);
  EXPECT_EQ(http->error.kind, base::http::Error::Kind::Connect);
}

TEST_F(NaturalLanguageRequestTest, AnIdTokenNearExpiryIsRenewedOnceAndSharedByLaterCalls) {
  channel::ChannelState::Record record;
  // Token renewals and command requests both go to the one scripted service, so it can count each
  // kind.
  record.server_root_url = fixture_.service.url();
  record.firebase_auth_url = fixture_.service.url();
  channel::ChannelState::set(record);
  // With 60 seconds left the token counts as near expiry. The first call renews it and the second
  // finds the renewed one: one token request, two command requests.
  fixture_.api->set_user(testing::SignedInService::user_expiring_in(std::chrono::seconds(60)));
  EXPECT_TRUE(generate_command_with_natural_language(*fixture_.api, "a"));
  EXPECT_TRUE(generate_command_with_natural_language(*fixture_.api, "b"));
  EXPECT_EQ(fixture_.service.requests_to("/v1/token").size(), 1u);
  EXPECT_EQ(fixture_.service.requests_to(kNaturalLanguagePath).size(), 2u);
}

}  // namespace
}  // namespace vorn::server
