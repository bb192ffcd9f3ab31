/*
 * Tests the error pattern on sample lines and the socket probe against a scripted ssh. The fixture
 * puts a temporary directory first on PATH and binds a real socket in it. A test writes its script
 * before calling check_control_master, so that the child process finds it ahead of a system ssh.
 */
#include "app/terminal/view/control_master_check.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "base/test_temp_dir.h"

namespace vorn::terminal {
namespace {

namespace fs = std::filesystem;

TEST(ControlMasterError, Matches) {
  EXPECT_TRUE(matches_control_master_error("channel 3: open failed: x"));
  EXPECT_TRUE(matches_control_master_error("ls\nchannel 12: open failed: connect failed"));
  EXPECT_FALSE(matches_control_master_error("a channel 3: open failed: x"));
  EXPECT_FALSE(matches_control_master_error("channel x: open failed: x"));
  EXPECT_FALSE(matches_control_master_error("channel 3: open"));
}

// A fake `ssh` first on PATH, exiting with a chosen status, beside a socket of the user's own.
class ControlMasterCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_path_ = std::getenv("PATH");
    // The old PATH stays behind the new entry, so scripts still find tools such as touch.
    setenv("PATH", (dir_.path().string() + ":" + saved_path_).c_str(), 1);
    socket_path_ = (dir_.path() / "control.sock").string();
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Leaves the last byte of the zeroed array alone, so the path stays terminated.
    socket_path_.copy(address.sun_path, sizeof(address.sun_path) - 1);
    // Binding creates the socket file that the lstat check looks for. Nothing has to listen, as
    // the fake ssh never connects.
    ASSERT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  }
  void TearDown() override {
    setenv("PATH", saved_path_.c_str(), 1);
    close(listener_);
  }
  void fake_ssh(const std::string& body) {
    const fs::path script = dir_.path() / "ssh";
    // The temporary stream closes at the end of the statement, so the script is complete before it
    // is run.
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(script, fs::perms::owner_all);
  }
  SSHSession session(std::string socket_path) { return {std::move(socket_path), "u", "m", {}}; }

  base::TempDir dir_;
  std::string saved_path_;
  std::string socket_path_;
  int listener_ = -1;
};

TEST_F(ControlMasterCheckTest, ExitStatusDecidesTheBanner) {
  struct Case {
    const char* name;
    const char* body;
    bool failed;
  };
  // The names give the raw wait status, which holds the exit code in its high byte: 255 becomes
  // 0xFF00. A child killed by a signal still yields an output, but must not count as ssh's own
  // failure.
  const Case cases[] = {
      {"status 0xFF00: ssh's own failure", "exit 255", true},
      {"status 0x0100: the remote command failed", "exit 1", false},
      {"status 0: the connection works", "exit 0", false},
      {"killed by a signal", "kill -KILL $$", false},
  };
  for (const Case& c : cases) {
    fake_ssh(c.body);
    auto result = check_control_master(session(socket_path_));
    ASSERT_TRUE(result.has_value()) << c.name << ": " << result.error().to_string();
    EXPECT_EQ(control_master_failed(*result), c.failed) << c.name;
  }
}

TEST_F(ControlMasterCheckTest, PassesTheSocketAsOneArgument) {
  // Prints one argument per line, so finding the option between two newlines shows that it arrived
  // whole and unsplit.
  fake_ssh("for a; do echo \"$a\"; done");
  auto result = check_control_master(session(socket_path_));
  ASSERT_TRUE(result.has_value());
  EXPECT_NE(result->stdout_bytes.find("\nControlPath=" + socket_path_ + "\n"), std::string::npos)
      << result->stdout_bytes;
}

TEST_F(ControlMasterCheckTest, RefusesSocketsItShouldNotUse) {
  // Had ssh run, it would have left this file in the current directory; its absence shows the
  // refusal came first.
  fake_ssh("touch ran; exit 255");
  const fs::path plain = dir_.path() / "plain";
  std::ofstream(plain) << "";
  const std::string refused[] = {socket_path_ + "\nProxyCommand=x", plain.string(),
                                 (dir_.path() / "missing").string()};
  for (const std::string& path : refused) {
    EXPECT_FALSE(check_control_master(session(path)).has_value()) << path;
  }
  EXPECT_FALSE(fs::exists(fs::current_path() / "ran"));
}

}  // namespace
}  // namespace vorn::terminal
