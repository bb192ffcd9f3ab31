/*
 * Tests secure storage against a real keyring daemon, and again where no Secret Service exists.
 * The fixture starts a daemon with an empty keyring for each test. The second case needs a
 * different session bus, so the test starts its own binary again under one and judges the child by
 * its exit, its output and the files it left.
 */
#include "ui/platform/linux/secure_storage/secure_storage.h"

#include <gtest/gtest.h>

#include <string>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/testing/keyring_daemon.h"
#include "ui/platform/linux/testing/session_bus.h"

namespace vuvodo::linux_platform {
namespace {

using testing::KeyringDaemon;

// gtest builds a new fixture per test, so the daemon is already started, or has failed to, when
// SetUp runs. A failed ASSERT there skips the test body.
class SecureStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VORN_REQUIRE_SESSION_BUS();
    ASSERT_TRUE(keyring.ok()) << "gnome-keyring-daemon did not take the Secret Service name";
  }

  KeyringDaemon keyring;
  SecureStorage storage{"Vorn"};
};

TEST_F(SecureStorageTest, ASecretRoundTripsAndASecondWriteReplacesIt) {
  ASSERT_TRUE(storage.write("User", R"({"id_token":"first"})"));
  ASSERT_TRUE(storage.write("User", R"({"id_token":"second"})"));
  auto read = storage.read("User");
  ASSERT_TRUE(read) << read.error().to_string();
  EXPECT_EQ(*read, R"({"id_token":"second"})");

  // Another application's item under the same key is a different secret.
  SecureStorage other("Other");
  // The key is the same but the service attribute differs, so the lookup finds no match.
  EXPECT_FALSE(other.read("User"));

  auto removed = storage.remove("User");
  ASSERT_TRUE(removed && *removed);
  auto gone = storage.read("User");
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().to_string(), "no secret is stored under \"User\"");
  // Nothing left is no failure: a sign-out must work also when the user was never stored.
  auto again = storage.remove("User");
  // The result itself tells whether the call worked; the bool inside tells whether something was
  // removed.
  ASSERT_TRUE(again) << again.error().to_string();
  EXPECT_FALSE(*again);
}

// A session bus that can start no service: what a desktop without a Secret Service has.
constexpr const char* kBareBusConfig = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

TEST(SecureStorageWithoutService, FailsClearlyAndWritesNoFile) {
  // The variable marks the child. Without it the test would go on starting itself.
  if (std::getenv("VORN_TEST_BARE_BUS") == nullptr) {
    // Runs this test again in a child on a bus of its own: the bus of a process cannot change.
    base::TempDir dir;
    auto config = dir.write("bus.conf", kBareBusConfig);
    auto home = dir.path() / "home";
    // Must exist before the child runs, since is_empty() throws on a missing path. The data and
    // config paths lie inside it, so a file written to any of the three shows up.
    std::filesystem::create_directories(home);
    base::ProcessOptions options;
    options.environment = {{"VORN_TEST_BARE_BUS", "1"},
                           {"HOME", home.string()},
                           {"XDG_DATA_HOME", (home / "data").string()},
                           {"XDG_CONFIG_HOME", (home / "config").string()}};
    auto run = base::run_process(
        {"dbus-run-session", "--config-file=" + config.string(), "--",
         std::filesystem::read_symlink("/proc/self/exe").string(),
         "--gtest_filter=SecureStorageWithoutService.FailsClearlyAndWritesNoFile"},
        options);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->succeeded()) << run->stdout_bytes;
    // gtest also exits with success when a filter matches nothing, so the exit code alone would
    // not show that the test ran. Renaming the test means changing the filter too.
    EXPECT_NE(run->stdout_bytes.find("[  PASSED  ] 1 test"), std::string::npos)
        << run->stdout_bytes;
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "nothing may fall back to a file";
    return;
  }
  SecureStorage storage("Vorn");
  auto written = storage.write("User", "token");
  ASSERT_FALSE(written);
  // rfind with position 0 matches only at the start. The rest of the message comes from the layers
  // below and is left open.
  EXPECT_EQ(written.error().to_string().rfind("cannot store a secret in the Secret Service: ", 0),
            0u)
      << written.error().to_string();
  auto read = storage.read("User");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().to_string().rfind("cannot read a secret in the Secret Service: ", 0), 0u)
      << read.error().to_string();
  // Checks that the call failed, not that it answered false: an error is expected here.
  EXPECT_FALSE(storage.remove("User"));
}

}  // namespace
}  // namespace vuvodo::linux_platform
