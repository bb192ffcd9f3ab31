/*
 * Checks the referral operations against a scripted local service: an answer is set under the
 * operation's name, the call is made, and its result and the recorded request are compared with
 * what is expected. In the tables an empty optional marks a row that must fail, and the error text
 * beside it is then what counts. Recorded requests add up within a test, so their index follows
 * the order of the calls.
 */
#include "app/services/server/referral_operations.h"

#include <gtest/gtest.h>

#include "app/services/server/test_signed_in_service.h"

namespace vorn::server {
namespace {

using test_service::Answer;

// Built anew for each test, so scripted answers, recorded requests and the signed-in user do not
// carry over.
class ReferralOperationsTest : public ::testing::Test {
 protected:
  testing::SignedInService fixture_;
};

TEST_F(ReferralOperationsTest, IsUserReferredReadsAMissingAnswerAsNo) {
  struct ReferredCase {
    int status;
    const char* body;
    std::optional<bool> referred;  // none: an error
    const char* error;
  };
  // Data without the member reads as "no" even with an "errors" list beside it. A string in place
  // of the boolean is an error, and the last row shows the operation's prefix in front of the
  // service's own text.
  const ReferredCase cases[] = {
      {200, R"({"data":{"isUserReferred":true}})", true, ""},
      {200, R"({"data":{"isUserReferred":null}})", false, ""},
      {200, R"({"data":{},"errors":[{"message":"x"}]})", false, ""},
      {200, R"({"data":{"isUserReferred":"true"}})", std::nullopt, "invalid type"},
      {500, R"({"error":"T"})", std::nullopt, "getting user is referred from server failed: T"},
  };
  for (const auto& c : cases) {
    fixture_.service.script_operation("IsUserReferred", Answer{.status = c.status, .body = c.body});
    auto referred = check_if_user_is_referred(*fixture_.api);
    if (c.referred) {
      ASSERT_TRUE(referred) << c.body;
      EXPECT_EQ(*referred, *c.referred) << c.body;
    } else {
      ASSERT_FALSE(referred) << c.body;
      EXPECT_NE(referred.error().to_string().find(c.error), std::string::npos)
          << referred.error().to_string();
    }
  }
  // The operation has no variables, so every row sent the same body and the first stands for all.
  // Comparing raw text also pins the member order: variables, query, operationName.
  const auto request = fixture_.service.operation_requests("IsUserReferred").at(0);
  EXPECT_EQ(request.body,
            R"({"variables":null,"query":"query IsUserReferred {\n  isUserReferred\n}\n",)"
            R"("operationName":"IsUserReferred"})");
}

TEST_F(ReferralOperationsTest, ReferralStatus) {
  // The expected links start with the address of the fixture's own service, which is the service
  // root during the test.
  const std::string root = fixture_.service.url();
  struct ReferralStatusCase {
    const char* data;
    std::optional<ReferralInfo> info;
    const char* error;
  };
  // A slash inside the code is kept, but "?" makes the link fail. A count of -4 is raised to 0,
  // whereas a null count is an error.
  const ReferralStatusCase cases[] = {
      {R"({"referralStatus":{"referralCode":"a/b_C-9","numberClaimed":3}})",
       ReferralInfo{root + "/referral/a/b_C-9", "a/b_C-9", 3}, ""},
      {R"({"referralStatus":{"referralCode":"x?next=@evil.example","numberClaimed":3}})",
       std::nullopt, "the service sent a link that is not a plain path"},
      {R"({"referralStatus":{"referralCode":"Z","numberClaimed":0}})",
       ReferralInfo{root + "/referral/Z", "Z", 0}, ""},
      {R"({"referralStatus":{"referralCode":"Z","numberClaimed":-4}})",
       ReferralInfo{root + "/referral/Z", "Z", 0}, ""},
      {R"({"referralStatus":{"referralCode":"Z","numberClaimed":null}})", std::nullopt,
       "missing number claimed"},
      {R"({"referralStatus":{"numberClaimed":1}})", std::nullopt, "missing referral code"},
      {R"({"referralStatus":null})", std::nullopt, "missing referral status"},
  };
  for (const auto& c : cases) {
    // Doubled braces are literal ones in a format string, so the row's text ends up as the value
    // of "data".
    fixture_.service.script_operation("GetReferralStatus",
                                      Answer{.body = fmt::format(R"({{"data":{}}})", c.data)});
    auto info = get_referral_status(*fixture_.api);
    if (c.info) {
      // The streamed part runs only when the assertion fails, so `info.error()` is not touched on
      // success.
      ASSERT_TRUE(info) << c.data << info.error().to_string();
      EXPECT_EQ(*info, *c.info) << c.data;
    } else {
      ASSERT_FALSE(info) << c.data;
      // The whole message is compared here, so these errors must carry no added prefix.
      EXPECT_EQ(info.error().to_string(), c.error);
    }
  }
  // Only the length of the query is pinned: 92 characters, indentation and line breaks included.
  EXPECT_EQ(nlohmann::json::parse(
                fixture_.service.operation_requests("GetReferralStatus")[0].body)["query"]
                .get<std::string>()
                .size(),
            92u);
}

TEST_F(ReferralOperationsTest, SendInvitePostsTheAddressesAndReturnsThoseNamedBack) {
  // No answer is scripted yet, so this relies on the service's default one, which names nobody.
  // The request still goes out with an empty list.
  auto none = send_invite(*fixture_.api, {});
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  const auto first =
      nlohmann::json::parse(fixture_.service.operation_requests("SendInvite")[0].body);
  EXPECT_EQ(first["variables"].dump(), R"({"recipient_emails":[]})");
  EXPECT_EQ(first["query"].get<std::string>().size(), 126u);

  fixture_.service.script_operation(
      "SendInvite", Answer{.body = R"({"data":{"sendInvite":["b@x.io",null,"a@x.io"]}})"});
  auto sent = send_invite(*fixture_.api, {"a@x.io", "b@x.io"});
  ASSERT_TRUE(sent);
  // The result follows the answer's order, not that of the addresses passed in, and leaves out the
  // null.
  EXPECT_EQ(*sent, (std::vector<std::string>{"b@x.io", "a@x.io"}));
  EXPECT_EQ(
      nlohmann::json::parse(fixture_.service.operation_requests("SendInvite")[1].body)["variables"]
          .dump(),
      R"({"recipient_emails":["a@x.io","b@x.io"]})");

  // A null list is an error, unlike the empty one at the start of the test.
  fixture_.service.script_operation("SendInvite",
                                    Answer{.body = R"({"data":{"sendInvite":null}})"});
  EXPECT_EQ(send_invite(*fixture_.api, {"a@x.io"}).error().to_string(), "missing send_invite");
  fixture_.service.script_operation("SendInvite",
                                    Answer{.status = 500, .body = R"({"error":"T"})"});
  EXPECT_EQ(send_invite(*fixture_.api, {"a@x.io"}).error().to_string(),
            "sending invite from server failed: T");
}

TEST_F(ReferralOperationsTest, SignedOutSendsNothing) {
  fixture_.api->set_user(std::nullopt);
  EXPECT_EQ(get_referral_status(*fixture_.api).error().to_string(),
            "Cannot make graphql request when logged out");
  // Looks at requests to every path, so it also shows that no token was asked for.
  EXPECT_TRUE(fixture_.service.requests().empty());
}

}  // namespace
}  // namespace vorn::server
