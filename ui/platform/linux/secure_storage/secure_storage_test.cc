#include "ui/platform/linux/secure_storage/secure_storage.h"

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/subprocess.h"
#include "base/test_temp_dir.h"
#include "ui/platform/linux/testing/session_bus.h"

extern char** environ;

namespace vuvodo::linux_platform {
namespace {

bool bus_name_has_owner(const char* name) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) {
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
      "NameHasOwner", g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE,
      1000, nullptr, nullptr);
  gboolean owned = FALSE;
  if (reply != nullptr) {
    g_variant_get(reply, "(b)", &owned);
    g_variant_unref(reply);
  }
  g_object_unref(bus);
  return owned;
}

// gnome-keyring's Secret Service on the test's bus, with a fresh login keyring in a temporary
// home, unlocked by the password it reads on stdin.
class KeyringDaemon {
 public:
  KeyringDaemon() {
    std::string home = "HOME=" + dir_.path().string();
    std::string data = "XDG_DATA_HOME=" + (dir_.path() / "data").string();
    std::string runtime = "XDG_RUNTIME_DIR=" + dir_.path().string();
    std::vector<std::string> env = {home, data, runtime};
    for (char** var = environ; *var != nullptr; ++var) {
      std::string entry = *var;
      if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0 &&
          entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) {
        env.push_back(entry);
      }
    }
    std::vector<char*> envp;
    for (auto& entry : env) {
      envp.push_back(entry.data());
    }
    envp.push_back(nullptr);

    int input[2];
    if (::pipe(input) != 0) {
      return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    const char* argv[] = {"gnome-keyring-daemon", "--foreground", "--unlock",
                          "--components=secrets", nullptr};
    int spawned = posix_spawnp(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv),
                               envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
      pid_ = -1;
      ::close(input[1]);
      return;
    }
    const char password[] = "test-keyring-password";
    (void)!::write(input[1], password, sizeof password - 1);
    ::close(input[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!bus_name_has_owner("org.freedesktop.secrets") &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~KeyringDaemon() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }

  bool ok() const { return pid_ > 0 && bus_name_has_owner("org.freedesktop.secrets"); }

 private:
  base::TempDir dir_;
  pid_t pid_ = -1;
};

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
  EXPECT_FALSE(other.read("User"));

  ASSERT_TRUE(storage.remove("User"));
  auto gone = storage.read("User");
  ASSERT_FALSE(gone);
  EXPECT_EQ(gone.error().to_string(), "no secret is stored under \"User\"");
  EXPECT_FALSE(storage.remove("User"));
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
  if (std::getenv("VORN_TEST_BARE_BUS") == nullptr) {
    // Runs this test again in a child on a bus of its own: the bus of a process cannot change.
    base::TempDir dir;
    auto config = dir.write("bus.conf", kBareBusConfig);
    auto home = dir.path() / "home";
    std::filesystem::create_directories(home);
    base::ProcessOptions options;
    options.environment = {{"VORN_TEST_BARE_BUS", "1"}, {"HOME", home.string()},
                           {"XDG_DATA_HOME", (home / "data").string()},
                           {"XDG_CONFIG_HOME", (home / "config").string()}};
    auto run = base::run_process(
        {"dbus-run-session", "--config-file=" + config.string(), "--",
         std::filesystem::read_symlink("/proc/self/exe").string(),
         "--gtest_filter=SecureStorageWithoutService.FailsClearlyAndWritesNoFile"},
        options);
    ASSERT_TRUE(run);
    EXPECT_TRUE(run->succeeded()) << run->stdout_bytes;
    EXPECT_NE(run->stdout_bytes.find("[  PASSED  ] 1 test"), std::string::npos)
        << run->stdout_bytes;
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "nothing may fall back to a file";
    return;
  }
  SecureStorage storage("Vorn");
  auto written = storage.write("User", "token");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().to_string().rfind("cannot store a secret in the Secret Service: ", 0),
            0u)
      << written.error().to_string();
  auto read = storage.read("User");
  ASSERT_FALSE(read);
  EXPECT_EQ(read.error().to_string().rfind("cannot read a secret in the Secret Service: ", 0), 0u)
      << read.error().to_string();
  EXPECT_FALSE(storage.remove("User"));
}

}  // namespace
}  // namespace vuvodo::linux_platform
