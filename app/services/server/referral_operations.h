#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/services/server/server_api.h"
#include "base/error.h"

namespace vorn::server {

// The signed-in user's referral link, code and sign-up count.
struct ReferralInfo {
  // The service root, "/referral/", then the code.
  std::string url;
  std::string referral_code;
  std::int64_t number_claimed = 0;

  friend bool operator==(const ReferralInfo&, const ReferralInfo&) = default;
};

// Each blocks for one request: call them in background tasks.

// Whether the user signed up through a referral; an answer without one reads as false.
base::Result<bool> check_if_user_is_referred(const ServerApi& api);
base::Result<ReferralInfo> get_referral_status(const ServerApi& api);
// Asks the service to invite the addresses; returns those it names back.
base::Result<std::vector<std::string>> send_invite(const ServerApi& api,
                                                   std::vector<std::string> recipient_emails);

}  // namespace vorn::server
