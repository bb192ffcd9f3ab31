/*
 * Runs three referral operations over GraphQL without keeping state of its own. Each posts a fixed
 * query through `graphql_request`, picks its member out of the returned data with a typed reader,
 * and passes an error on at the first step that fails. They differ in what an absent value means:
 * for the yes-or-no question it is "no", for the others an error.
 */
#include "app/services/server/referral_operations.h"

#include <algorithm>

#include "app/services/server/graphql_member.h"
#include "app/services/server/service_url.h"

namespace vorn::server {
namespace {

// The query texts go out exactly as written, and the tests pin their text or length, so even a
// change of white space shows there.
constexpr std::string_view kIsUserReferredQuery = "query IsUserReferred {\n  isUserReferred\n}\n";
constexpr std::string_view kGetReferralStatusQuery =
    "query GetReferralStatus {\n  referralStatus {\n      referralCode,\n      numberClaimed,\n  "
    "}\n}\n";
constexpr std::string_view kSendInviteQuery =
    "mutation SendInvite(\n    $recipient_emails: [String!]\n) {\n    sendInvite(\n        "
    "recipient_emails: $recipient_emails\n    )\n}\n";

}  // namespace

base::Result<bool> check_if_user_is_referred(const ServerApi& api) {
  auto data = api.graphql_request(
      {.query = kIsUserReferredQuery,
       .operation_name = "IsUserReferred",
       .variables = nullptr,
       .success_text = "Successful graphql request to check if user is referred",
       .failure_prefix = "getting user is referred from server failed: ",
       .reads_data = true});
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto referred = graphql_bool(*data, "isUserReferred");
  if (!referred) {
    return tl::unexpected(std::move(referred.error()));
  }
  // The reader's result has two layers: an error for a value of the wrong type, and an empty
  // optional for a missing or null one. Only the second becomes false; the string "true" has
  // already failed above.
  return referred->value_or(false);
}

base::Result<ReferralInfo> get_referral_status(const ServerApi& api) {
  auto data =
      api.graphql_request({.query = kGetReferralStatusQuery,
                           .operation_name = "GetReferralStatus",
                           .variables = nullptr,
                           .success_text = "Successful graphql request to get referral status",
                           .failure_prefix = "getting referral status from server failed: ",
                           .reads_data = true});
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto status = graphql_object(*data, "referralStatus");
  if (!status) {
    return tl::unexpected(std::move(status.error()));
  }
  // A missing or null object comes back as a null pointer, not an error, so this has to come
  // before `**status` is used.
  if (*status == nullptr) {
    return base::make_error("missing referral status");
  }
  auto code = graphql_string(**status, "referralCode");
  if (!code) {
    return tl::unexpected(std::move(code.error()));
  }
  // Both members are read before either is tested for presence, so a count of the wrong type is
  // reported ahead of a missing code.
  auto claimed = graphql_i64(**status, "numberClaimed");
  if (!claimed) {
    return tl::unexpected(std::move(claimed.error()));
  }
  if (!*code) {
    return base::make_error("missing referral code");
  }
  if (!*claimed) {
    return base::make_error("missing number claimed");
  }
  // The code comes from the service, and `service_link` fails when the result is not a plain path:
  // a code containing "?" ends in an error here instead of a link.
  auto url = service_link("/referral/" + **code);
  if (!url) {
    return tl::unexpected(std::move(url.error()));
  }
  return ReferralInfo{.url = std::move(*url),
                      .referral_code = **code,
                      // A count below zero is no sign-up at all.
                      .number_claimed = std::max<std::int64_t>(**claimed, 0)};
}

base::Result<std::vector<std::string>> send_invite(const ServerApi& api,
                                                   std::vector<std::string> recipient_emails) {
  // The variables are built even for an empty list, which is sent as {"recipient_emails":[]}.
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["recipient_emails"] = std::move(recipient_emails);
  auto data = api.graphql_request({.query = kSendInviteQuery,
                                   .operation_name = "SendInvite",
                                   .variables = std::move(variables),
                                   .success_text = "Successful graphql request to send invite.",
                                   .failure_prefix = "sending invite from server failed: ",
                                   .reads_data = true});
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto sent = graphql_array(*data, "sendInvite");
  if (!sent) {
    return tl::unexpected(std::move(sent.error()));
  }
  // Null is an error, while an empty array is a success with no addresses.
  if (*sent == nullptr) {
    return base::make_error("missing send_invite");
  }
  std::vector<std::string> out;
  for (const auto& entry : **sent) {
    if (entry.is_string()) {
      out.push_back(entry.get<std::string>());
    } else if (!entry.is_null()) {
      return base::make_error(
          fmt::format("invalid type: {}, expected a string in `sendInvite`", entry.type_name()));
    }
  }
  return out;
}

}  // namespace vorn::server
