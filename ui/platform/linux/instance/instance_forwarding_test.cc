/*
 * Runs forwarding against a real listener in the same process, over real sockets and temporary
 * directories. The tests start a listener, forward arguments to it and, where the delivery
 * matters, call run_main_tasks to run the queued tasks before looking at opened_ and reopened_.
 * Some of them change state of the whole process, such as the working directory, XDG_RUNTIME_DIR,
 * TMPDIR and DISPLAY, so they cannot run side by side in one process.
 */
#include "ui/platform/linux/instance/instance_forwarding.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "base/test_captured_streams.h"
#include "base/test_log_capture.h"
#include "ui/platform/linux/instance/instance_test_fixture.h"

namespace vuvodo::linux_platform {
namespace {

namespace fs = std::filesystem;

// lstat looks at a link itself rather than its target, and the mask 07777 drops the file type but
// keeps the permission, setuid, setgid and sticky bits, so a socket of mode 0600 compares equal to
// 0600.
mode_t mode_of(const fs::path& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// Works inside a temporary folder with two directories and a file, so that relative arguments such
// as "sub dir" resolve there.
class ForwardingTest : public InstanceTest {
 protected:
  void SetUp() override {
    InstanceTest::SetUp();
    fs::create_directories(work_.path() / "sub dir");
    // Holds a non-ASCII letter, a space and the characters #, ? and %, each of which has to be
    // percent-encoded in a file URL.
    fs::create_directories(work_.path() / "ö #?%");
    work_.write("notes.txt", "not a directory");
    saved_cwd_ = fs::current_path();
    fs::current_path(work_.path());
  }
  void TearDown() override {
    // The working directory belongs to the whole process, so it is put back before the base
    // teardown and before work_ is destroyed.
    fs::current_path(saved_cwd_);
    InstanceTest::TearDown();
  }

  std::string root() const { return work_.path().string(); }

  base::TempDir work_;
  base::TempDir streams_dir_;
  fs::path saved_cwd_;
};

TEST_F(ForwardingTest, DirectoriesAndFilesArriveAsFileUrlsAndOurUrlsAsTheyAre) {
  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> opened;  // empty: a reopen
    std::vector<std::string> refused_on_stderr;
  };
  // "notes.txt" yields its parent folder, so the mixed case of five arguments opens two URLs and
  // leaves three notes. The lone "missing" sends an empty list, which the listener cannot tell
  // from a launch without arguments, so it counts as a reopen.
  const Case cases[] = {
      // Relative to this launch's working directory, not the running instance's.
      {{"sub dir"}, {"file://" + root() + "/sub%20dir"}, {}},
      {{root() + "/ö #?%/"}, {"file://" + root() + "/%C3%B6%20%23%3F%25"}, {}},
      {{"vorn://desktop_redirect?token=t"}, {"vorn://desktop_redirect?token=t"}, {}},
      {{"VORN://auth/desktop_redirect"}, {"VORN://auth/desktop_redirect"}, {}},
      // A launcher's file URL is read back and written in our own form.
      {{"file://" + root() + "/sub%20dir/../sub%20dir/."}, {"file://" + root() + "/sub%20dir"}, {}},
      // A file stands for the directory it lies in.
      {{"notes.txt", "https://example.com/", "\xff\xfe", "missing", "sub dir"},
       {"file://" + root(), "file://" + root() + "/sub%20dir"},
       {"https://example.com/", "\uFFFD\uFFFD", "missing"}},
      // No arguments, or none that could be passed on: the user asked for the application.
      {{}, {}, {}},
      {{"missing"}, {}, {"missing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.empty() ? std::string("(none)") : c.arguments.front());
    base::Result<ForwardOutcome> outcome = ForwardOutcome::NotRunning;
    std::string err;
    {
      base::CapturedStreams streams(streams_dir_);
      outcome = forward_to_running_instance(kName, kScheme, c.arguments);
      std::fflush(stderr);
      err = streams.err();
    }
    ASSERT_TRUE(outcome) << outcome.error().to_string();
    EXPECT_EQ(*outcome, ForwardOutcome::Forwarded);
    // The answer comes after the hand-over, so it is queued by now.
    opened_.clear();
    reopened_ = 0;
    run_main_tasks();
    if (c.opened.empty()) {
      EXPECT_EQ(reopened_, 1);
      EXPECT_TRUE(opened_.empty());
    } else {
      EXPECT_EQ(reopened_, 0);
      // One delivery holding all the URLs in argument order, not one delivery per URL.
      EXPECT_EQ(opened_, std::vector<std::vector<std::string>>{c.opened});
    }
    for (const std::string& refused : c.refused_on_stderr) {
      EXPECT_NE(err.find("Not opening \"" + refused + "\""),
                std::string::npos)
          << err;
    }
    // One line per refused argument and no more: three for the mixed case, none where everything
    // was accepted.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'),
              static_cast<long>(c.refused_on_stderr.size()))
        << err;
  }
}

// The peer check is replaced by a function, so no second user is needed. One reports our uid plus
// one, the other reports nothing; both must keep the arguments from being delivered.
TEST_F(ForwardingTest, APeerOfAnotherUserIsRefused) {
  base::LogCapture log("vuvodo::platform::linux::instance");
  const InstanceListener::PeerUid peers[] = {
      [](int) { return std::optional<uid_t>(::geteuid() + 1); },
      [](int) { return std::optional<uid_t>(); },
  };
  for (const auto& peer : peers) {
    auto listener = start_listener(peer);
    ASSERT_TRUE(listener) << listener.error().to_string();
    auto outcome = forward_to_running_instance(kName, kScheme, {"sub dir"});
    // Closed unanswered; whether that shows while sending or waiting depends on timing.
    EXPECT_FALSE(outcome);
    run_main_tasks();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(reopened_, 0);
  }
  EXPECT_EQ(log.count("warning: refused a connection from user " + std::to_string(::geteuid() + 1)),
            1u);
  EXPECT_EQ(log.count("warning: refused a connection from an unknown user"), 1u);
}

TEST_F(ForwardingTest, OneInstanceListensOnAPrivateSocketAndALeftOverOneIsReplaced) {
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);

  // What a crashed instance leaves behind: a socket file nobody listens on.
  fs::create_directories(runtime_.path() / "vorn");
  const fs::path socket_path = runtime_.path() / "vorn" / "test-7.sock";
  {
    // bind() creates the file and closing the descriptor leaves it there, so a later connect()
    // gets ECONNREFUSED.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
  }
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);

  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  EXPECT_EQ((*listener)->socket_path(), socket_path);
  EXPECT_EQ(mode_of(socket_path.parent_path()), 0700u);
  EXPECT_EQ(mode_of(socket_path), 0600u);
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::Forwarded);

  // flock() locks belong to the open file, not to the process, so a second start here conflicts
  // just as one in another process would. It fails before the unlink, which is why the first
  // listener can still be reached afterwards.
  auto second = start_listener();
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().to_string(), "another instance is already running");
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::Forwarded);

  listener->reset();
  EXPECT_FALSE(fs::exists(fs::symlink_status(socket_path)));
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);
}

// The two sides treat a refused directory differently: start() returns the reason, while
// forwarding says NotRunning, so the launch goes on by itself.
TEST_F(ForwardingTest, WithoutAPrivateRuntimeDirectoryTheInstanceRunsAlone) {
  const fs::path shared = work_.path() / "shared";
  fs::create_directories(shared);
  ::chmod(shared.c_str(), 0755);
  // The target is itself an accepted runtime directory, so being a link is the only reason for the
  // refusal.
  fs::create_symlink(runtime_.path(), work_.path() / "link");
  struct Case {
    std::string runtime;
    std::string error;
  };
  const Case cases[] = {
      {shared.string(), shared.string() + " has mode 755, not 700"},
      {(work_.path() / "link").string(), (work_.path() / "link").string() + " is not a directory"},
  };
  for (const Case& c : cases) {
    ::setenv("XDG_RUNTIME_DIR", c.runtime.c_str(), 1);
    auto listener = start_listener();
    ASSERT_FALSE(listener);
    EXPECT_EQ(listener.error().to_string(), c.error);
    EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);
  }
}

// Without a runtime directory a private folder of the user's stands in for it, so a second launch
// still hands over; one that another user made, or anyone may enter, is refused.
TEST_F(ForwardingTest, WithoutARuntimeDirectoryAPrivateStandInTakesItsPlace) {
  // Copied into a string, because setenv() may invalidate what getenv() returned.
  const std::optional<std::string> saved_tmpdir =
      std::getenv("TMPDIR") ? std::optional<std::string>(std::getenv("TMPDIR")) : std::nullopt;
  const fs::path temporary = work_.path() / "tmp";
  fs::create_directories(temporary);
  ::setenv("TMPDIR", temporary.c_str(), 1);
  const fs::path stand_in = temporary / fmt::format("vorn-runtime-{}", ::geteuid());
  for (const char* runtime : {static_cast<const char*>(nullptr), "relative"}) {
    SCOPED_TRACE(runtime ? runtime : "unset");
    if (runtime) {
      ::setenv("XDG_RUNTIME_DIR", runtime, 1);
    } else {
      ::unsetenv("XDG_RUNTIME_DIR");
    }
    auto listener = start_listener();
    ASSERT_TRUE(listener) << listener.error().to_string();
    EXPECT_EQ((*listener)->socket_path(), stand_in / "vorn" / "test-7.sock");
    EXPECT_EQ(mode_of(stand_in), 0700u);
    EXPECT_EQ(mode_of(stand_in / "vorn"), 0700u);
    EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::Forwarded);
  }

  ::unsetenv("XDG_RUNTIME_DIR");
  struct Planted {
    const char* name;
    std::function<void()> plant;
    std::string error;
  };
  auto private_folder = [&] {
    fs::create_directory(stand_in);
    ::chmod(stand_in.c_str(), 0700);
  };
  const Planted planted[] = {
      {"anyone may enter",
       [&] {
         private_folder();
         ::chmod(stand_in.c_str(), 0755);
       },
       stand_in.string() + " has mode 755, not 700"},
      {"another user's",
       [&] {
         private_folder();
         // Changing the owner needs privilege (CAP_CHOWN). The mode stays 0700, so only the
         // ownership is wrong.
         ASSERT_EQ(::chown(stand_in.c_str(), 65534, 65534), 0);
       },
       stand_in.string() + " belongs to another user"},
      {"a link", [&] { fs::create_directory_symlink(work_.path(), stand_in); },
       stand_in.string() + " is not a directory"},
  };
  for (const Planted& p : planted) {
    SCOPED_TRACE(p.name);
    // Clears what the previous entry planted; a link is removed without touching work_, its
    // target.
    fs::remove_all(stand_in);
    p.plant();
    auto listener = start_listener();
    ASSERT_FALSE(listener);
    EXPECT_EQ(listener.error().to_string(), p.error);
    EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);
  }
  fs::remove_all(stand_in);
  if (saved_tmpdir) {
    ::setenv("TMPDIR", saved_tmpdir->c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
}

// Each display has an instance of its own: a launch on another display does not reach this one.
TEST_F(ForwardingTest, ALaunchOnAnotherDisplayFindsNoInstance) {
  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::Forwarded);

  ::setenv("DISPLAY", "localhost:10.0", 1);
  // The first listener is still alive; only the path being looked up has changed, so it is not
  // found.
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);
  auto second = start_listener();
  ASSERT_TRUE(second) << second.error().to_string();
  // The display is part of the file name, with ":" written as "_": "localhost:10.0" gives
  // "localhost_10.0".
  EXPECT_EQ((*second)->socket_path(), runtime_.path() / "vorn" / "test-localhost_10.0.sock");
}

}  // namespace
}  // namespace vuvodo::linux_platform
