/*
 * Runs gnome-keyring-daemon as a child process for tests and asks the session bus whether its
 * service name is taken. The constructor starts it in a temporary home, hands it a password
 * through a pipe and waits for the name; the destructor ends it and collects it. Failures are not
 * thrown but show in ok().
 */
#pragma once

// For tests: gnome-keyring's Secret Service on the test's session bus (see session_bus.h).

#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "base/test_temp_dir.h"

extern char** environ;

namespace vuvodo::linux_platform::testing {

// No bus, an error or no reply within a second all count as not owned.
inline bool bus_name_has_owner(const char* name) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (bus == nullptr) {
    return false;
  }
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
      g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr,
      nullptr);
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
    // These come first and the inherited values of the same names are left out, so that the daemon
    // sees one value for each.
    std::vector<std::string> env = {home, data, runtime};
    for (char** var = environ; *var != nullptr; ++var) {
      std::string entry = *var;
      if (entry.rfind("HOME=", 0) != 0 && entry.rfind("XDG_DATA_HOME=", 0) != 0 &&
          entry.rfind("XDG_RUNTIME_DIR=", 0) != 0) {
        env.push_back(entry);
      }
    }
    // Filled only when env is complete, because growing env could move the strings these pointers
    // refer to.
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
    // The child must not keep the write end, or its stdin would never reach the end.
    posix_spawn_file_actions_addclose(&actions, input[1]);
    posix_spawn_file_actions_adddup2(&actions, input[0], 0);
    // With --foreground the daemon stays the process that was spawned, so pid_ is the one to
    // signal and wait for.
    const char* argv[] = {"gnome-keyring-daemon", "--foreground", "--unlock",
                          "--components=secrets", nullptr};
    int spawned =
        posix_spawnp(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(input[0]);
    if (spawned != 0) {
      pid_ = -1;
      ::close(input[1]);
      return;
    }
    // Written without the closing NUL, which would otherwise count as part of the password.
    const char password[] = "test-keyring-password";
    (void)!::write(input[1], password, sizeof password - 1);
    ::close(input[1]);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Gives up after about ten seconds without an error; ok() then tells the test.
    while (!bus_name_has_owner("org.freedesktop.secrets") &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  ~KeyringDaemon() {
    if (pid_ > 0) {
      // A stopped process does not act on SIGTERM until it is continued, so without this waitpid
      // would hang after pause().
      resume();
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }

  // The bus answers this, not the daemon, so it stays true while the daemon is paused.
  bool ok() const { return pid_ > 0 && bus_name_has_owner("org.freedesktop.secrets"); }

  // A keyring that takes its time: stopped, the daemon answers nothing until it is resumed, and
  // the calls made meanwhile wait on the bus.
  void pause() const {
    if (pid_ > 0) ::kill(pid_, SIGSTOP);
  }
  void resume() const {
    if (pid_ > 0) ::kill(pid_, SIGCONT);
  }

 private:
  // Destroyed after the destructor's body, so the home outlives the daemon that uses it.
  base::TempDir dir_;
  pid_t pid_ = -1;
};

}  // namespace vuvodo::linux_platform::testing
