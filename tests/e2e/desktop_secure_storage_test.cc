// The program's secure storage against gnome-keyring's Secret Service on the test's own bus:
// what the root view stores of the signed-in user lands there under the program's name.

#include "app/startup/desktop_secure_storage.h"

#include <gtest/gtest.h>

#include "ui/platform/linux/secure_storage/secure_storage.h"
#include "ui/platform/linux/testing/keyring_daemon.h"
#include "ui/platform/linux/testing/session_bus.h"

namespace vorn::e2e {
namespace {

TEST(DesktopSecureStorage, WritesReachTheSecretServiceUnderTheProgramsName) {
  VORN_REQUIRE_SESSION_BUS();
  vuvodo::linux_platform::testing::KeyringDaemon keyring;
  ASSERT_TRUE(keyring.ok()) << "gnome-keyring-daemon did not take the Secret Service name";

  const std::shared_ptr<server::SecureStorage> storage = startup::desktop_secure_storage();
  ASSERT_NE(storage, nullptr);
  ASSERT_TRUE(storage->write_to_secure_storage("User", R"({"id_token":"first"})"));
  ASSERT_TRUE(storage->write_to_secure_storage("User", R"({"id_token":"second"})"));

  const vuvodo::linux_platform::SecureStorage service(startup::kSecureStorageService);
  auto stored = service.read("User");
  ASSERT_TRUE(stored) << stored.error().to_string();
  EXPECT_EQ(*stored, R"({"id_token":"second"})");
  ASSERT_TRUE(storage->remove_from_secure_storage("User"));
  EXPECT_FALSE(service.read("User"));
  // A user who was never stored (the write failed at sign-in) can still sign out.
  auto again = storage->remove_from_secure_storage("User");
  EXPECT_TRUE(again) << again.error().to_string();
}

}  // namespace
}  // namespace vorn::e2e
