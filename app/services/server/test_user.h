#pragma once

// For tests only: the offline user of channels that skip sign-in. A shipped build has no
// built-in user.

#include "app/services/server/user.h"

namespace vorn::server::testing {

inline User test_user() {
  return User{.id_token = UserToken(UserTokenInner{{}, {}, OffsetDateTime::now_local()}),
              .refresh_token = {},
              .local_id = "",
              .metadata = {"", std::nullopt, std::nullopt, std::nullopt},
              .is_onboarded = true};
}

}  // namespace vorn::server::testing
