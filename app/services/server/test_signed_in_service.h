#pragma once

// For tests: the loopback test service with one account, the channel pointed at it, and a
// client signed in as that account.

#include <chrono>
#include <memory>

#include "app/config/channel_state.h"
#include "app/services/server/server_api.h"
#include "app/services/server/test_user.h"
#include "tools/test_service/test_service.h"

namespace vorn::server::testing {

inline constexpr const char* kTestIdToken = "id-token-1";
inline constexpr const char* kTestRefreshToken = "refresh-token-1";
inline constexpr const char* kTestReleaseTag = "v0.2026.01.01.09.00.dev_00";

class SignedInService {
 public:
  SignedInService() {
    test_service::Account account;
    account.member_id = 1;
    account.local_id = "local-1";
    account.email = "ada@example.com";
    account.display_name = "Ada";
    account.refresh_token = kTestRefreshToken;
    account.id_token = kTestIdToken;
    account.referral_code = "ADA1";
    service.add_account(account);
    channel::ChannelState::Record record;
    record.server_root_url = service.url();
    record.firebase_auth_url = service.url();
    // Fixed, so that the pictures of pages that show the version stay the same from commit to
    // commit.
    record.release_tag = kTestReleaseTag;
    channel::ChannelState::set(record);
    api->set_user(user_expiring_in(std::chrono::hours(1)));
  }

  // The account's user whose id token expires after the given time.
  static User user_expiring_in(std::chrono::seconds lifetime) {
    User user = test_user();
    const auto now =
        std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
    user.id_token = UserToken(
        {base::Secret(kTestIdToken), base::Secret(kTestRefreshToken), {now + lifetime, {}}});
    user.refresh_token = base::Secret(kTestRefreshToken);
    user.local_id = "local-1";
    user.metadata.email = "ada@example.com";
    return user;
  }

  test_service::TestService service;
  std::shared_ptr<ServerApi> api = std::make_shared<ServerApi>();
};

}  // namespace vorn::server::testing
