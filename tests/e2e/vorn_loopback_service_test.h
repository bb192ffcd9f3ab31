#pragma once

// The real program's Local-channel copy pointed at the loopback test service, whose one account
// is Ada: the frame of the end-to-end tests that run signed in.

#include <string>
#include <utility>

#include "tests/e2e/vorn_process.h"
#include "tools/test_service/test_service.h"

namespace vorn::e2e {

class VornLoopbackServiceTest : public VornProcessTest {
 protected:
  // `photo_path` is where the service serves Ada's photo; she has none when it is empty.
  explicit VornLoopbackServiceTest(std::string photo_path = {}) {
    test_service::Account account;
    account.member_id = 1;
    account.local_id = "local-ada";
    account.email = "ada@example.com";
    account.display_name = "Ada";
    account.refresh_token = "refresh-ada";
    account.id_token = "id-token-ada";
    account.photo_path = std::move(photo_path);
    service.add_account(account);
    extra_environment.emplace_back("VORN_LOOPBACK_SERVER_ROOT_URL", service.url());
    extra_environment.emplace_back("VORN_LOOPBACK_IDENTITY_URL", service.url());
  }

  test_service::TestService service;
};

}  // namespace vorn::e2e
