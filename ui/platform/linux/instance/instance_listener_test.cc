#include "ui/platform/linux/instance/instance_listener.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/test_log_capture.h"
#include "ui/platform/linux/instance/instance_forwarding.h"
#include "ui/platform/linux/instance/instance_message.h"
#include "ui/platform/linux/instance/instance_test_fixture.h"

namespace vuvodo::linux_platform {
namespace {

std::string u32(uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

// A peer that speaks the socket directly, as a broken or hostile program would.
class RawPeer {
 public:
  explicit RawPeer(const std::filesystem::path& socket_path)
      : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    EXPECT_EQ(::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  ~RawPeer() { ::close(fd_); }

  void send(const std::string& bytes) {
    EXPECT_EQ(::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(bytes.size()));
  }
  void finish_sending() { ::shutdown(fd_, SHUT_WR); }
  // Whether the listener has answered or hung up (there is something to read), without waiting.
  bool hung_up_or_answered() const {
    pollfd ready{fd_, POLLIN, 0};
    return ::poll(&ready, 1, 0) == 1;
  }
  // The status byte, or -1 when the listener closed without one; waits at most ten seconds.
  int answer() {
    pollfd ready{fd_, POLLIN, 0};
    if (::poll(&ready, 1, 10'000) != 1) {
      ADD_FAILURE() << "no answer";
      return -2;
    }
    char status = 0;
    return ::recv(fd_, &status, 1, 0) == 1 ? status : -1;
  }
  // Waits at most ten seconds for the listener to close its end.
  bool hung_up() {
    pollfd ready{fd_, POLLIN, 0};
    char byte = 0;
    return ::poll(&ready, 1, 10'000) == 1 && ::recv(fd_, &byte, 1, 0) == 0;
  }

 private:
  int fd_;
};

class ListenerTest : public InstanceTest {};

TEST_F(ListenerTest, ABrokenMessageIsRefusedAndTheNextLaunchStillGetsThrough) {
  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  base::LogCapture log("vuvodo::platform::linux::instance");
  struct Case {
    const char* what;
    std::string bytes;
    // Whether the peer stops sending (else it holds the connection open, sending nothing more).
    bool finish;
    const char* reason;
  };
  const Case cases[] = {
      {"oversized", u32(kMaxInstancePayloadBytes + 1), false, "message too large"},
      {"truncated header", std::string("\0\0", 2), true, "connection closed early"},
      {"truncated payload", u32(13) + u32(1) + u32(5) + "a", true, "connection closed early"},
      {"truncated argument", u32(9) + u32(1) + u32(5) + "a", true, "truncated argument"},
      {"missing argument", u32(8) + u32(2) + u32(0), true, "truncated argument"},
      {"too many arguments", u32(4) + u32(kMaxInstanceArguments + 1), true, "too many arguments"},
      {"trailing bytes", u32(6) + u32(0) + "xy", true, "bytes after the last argument"},
      // Stuck half-way: the time limit ends it.
      {"stalled", u32(13) + u32(1) + u32(5) + "a", false, "timed out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RawPeer peer((*listener)->socket_path());
    peer.send(c.bytes);
    if (c.finish) {
      peer.finish_sending();
    }
    EXPECT_EQ(peer.answer(), kInstanceArgumentsRefused);
    EXPECT_NE(log.text().find(c.reason), std::string::npos) << log.text();
  }
  run_main_tasks();
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(reopened_, 0);
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {"vorn://auth/desktop_redirect"}),
            ForwardOutcome::Forwarded);
  run_main_tasks();
  const std::vector<std::vector<std::string>> expected = {{"vorn://auth/desktop_redirect"}};
  EXPECT_EQ(opened_, expected);
}

TEST_F(ListenerTest, ForwardedTextsAreCheckedAgainOnArrival) {
  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  const std::string dir = runtime_.path().string();
  const std::vector<std::string> texts = {
      "file://" + dir,
      "/etc",
      "file://" + dir + "/missing",
      "file://" + dir + "?q",
      "file://host" + dir,
      "https://example.com",
      "\xff",
      "vorn:x",
  };
  RawPeer peer((*listener)->socket_path());
  peer.send(*encode_instance_message(texts));
  EXPECT_EQ(peer.answer(), kInstanceArgumentsTaken);
  run_main_tasks();
  const std::vector<std::vector<std::string>> expected = {{"file://" + dir, "vorn:x"}};
  EXPECT_EQ(opened_, expected);
}

TEST_F(ListenerTest, SilentPeersHoldUpNoOtherLaunch) {
  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  // Connected, and then nothing: one less than the most served at once.
  std::vector<std::unique_ptr<RawPeer>> silent;
  for (std::size_t i = 0; i + 1 < InstanceListener::kMaxPeers; ++i) {
    silent.push_back(std::make_unique<RawPeer>((*listener)->socket_path()));
  }
  {
    RawPeer launch((*listener)->socket_path());
    launch.send(*encode_instance_message({"vorn://auth/desktop_redirect"}));
    EXPECT_EQ(launch.answer(), kInstanceArgumentsTaken);
    // Its place is free once it has been hung up on; only then are all the others silent.
    EXPECT_TRUE(launch.hung_up());
  }
  // Served while every silent peer still has its time: none of them was dropped first.
  for (const auto& peer : silent) EXPECT_FALSE(peer->hung_up_or_answered());
  run_main_tasks();
  const std::vector<std::vector<std::string>> expected = {{"vorn://auth/desktop_redirect"}};
  EXPECT_EQ(opened_, expected);

  // With every place taken, one more is hung up on at once, without an answer.
  silent.push_back(std::make_unique<RawPeer>((*listener)->socket_path()));
  RawPeer extra((*listener)->socket_path());
  EXPECT_EQ(extra.answer(), -1);
  // The time limit still ends each silent one.
  for (const auto& peer : silent) EXPECT_EQ(peer->answer(), kInstanceArgumentsRefused);
}

TEST_F(ListenerTest, StopsWhileAPeerHoldsItMidMessage) {
  auto listener = start_listener();
  ASSERT_TRUE(listener) << listener.error().to_string();
  RawPeer peer((*listener)->socket_path());
  peer.send(u32(100));
  // Whether or not the helper thread is reading the peer yet, stopping must not wait for it.
  listener->reset();
  EXPECT_EQ(forward_to_running_instance(kName, kScheme, {}), ForwardOutcome::NotRunning);
}

}  // namespace
}  // namespace vuvodo::linux_platform
