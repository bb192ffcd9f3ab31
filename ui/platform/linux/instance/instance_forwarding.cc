/*
 * Passes a launch's arguments over a Unix socket to the instance that already runs.
 * forward_to_running_instance finds the socket path, connects, sends the encoded result of
 * launch_urls and waits for a one-byte answer. It returns NotRunning when there is no usable
 * directory, path or listener, so that the caller can start normally; a failure after connecting
 * is an error, because something does listen then.
 */
#include "ui/platform/linux/instance/instance_forwarding.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/utf8.h"
#include "ui/platform/linux/instance/instance_arguments.h"
#include "ui/platform/linux/instance/instance_directory.h"
#include "ui/platform/linux/instance/instance_message.h"
#include "ui/platform/linux/instance/timed_socket_io.h"

namespace vuvodo::linux_platform {
namespace {

// The running instance answers from its own thread, so it is quick even while its windows are
// busy; past this it is stuck.
constexpr auto kAnswerTimeLimit = std::chrono::seconds(5);

class Socket {
 public:
  // Non-blocking, so connect() fails instead of waiting when the listener's backlog is full; that
  // EAGAIN is reported as an error, not as NotRunning.
  Socket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {}
  ~Socket() {
    if (fd_ >= 0) ::close(fd_);
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::vector<std::string> launch_urls(std::string_view scheme,
                                        const std::vector<std::string>& arguments) {
  std::error_code error;
  const std::filesystem::path working_directory = std::filesystem::current_path(error);
  std::vector<std::string> urls;
  for (const std::string& argument : arguments) {
    // A bad argument costs only itself: "missing" followed by an existing "sub dir" gives one note
    // and one URL.
    if (auto url = forwarded_instance_url(argument, scheme, working_directory)) {
      urls.push_back(std::move(*url));
    } else {
      fmt::print(stderr, "Not opening \"{}\": {}\n",
                 base::utf8_lossy(argument), url.error().to_string());
    }
  }
  return urls;
}

base::Result<ForwardOutcome> forward_to_running_instance(
    std::string_view name, std::string_view scheme, const std::vector<std::string>& arguments) {
  // The instance that starts reports why it cannot listen; from here it is simply not running.
  auto directory = instance_directory();
  if (!directory) {
    return ForwardOutcome::NotRunning;
  }
  auto socket_path = instance_socket_path(*directory, name);
  if (!socket_path) {
    return ForwardOutcome::NotRunning;
  }
  Socket socket;
  if (socket.fd() < 0) {
    return base::make_error(std::string("Error creating socket: ") + std::strerror(errno));
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The zeroed struct and the size minus one keep the path terminated; overlong paths were already
  // refused by instance_socket_path.
  std::strncpy(address.sun_path, socket_path->c_str(), sizeof address.sun_path - 1);
  if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    // ENOENT means there is no socket file; ECONNREFUSED means a file whose listener has gone, as
    // after a crash.
    if (errno == ENOENT || errno == ECONNREFUSED) {
      return ForwardOutcome::NotRunning;
    }
    return base::make_error(
        fmt::format("Error connecting to the running instance: {}", std::strerror(errno)));
  }
  // Built only once connected, so a launch that finds no instance prints no notes about its
  // arguments here.
  auto message = encode_instance_message(launch_urls(scheme, arguments));
  if (!message) {
    return tl::unexpected(message.error());
  }
  // One limit covers sending and answering together: if sending takes 2 of the 5 seconds, 3 remain
  // for the answer.
  const SocketDeadline deadline = std::chrono::steady_clock::now() + kAnswerTimeLimit;
  if (auto sent = write_all(socket.fd(), *message, deadline); !sent) {
    return tl::unexpected(std::move(sent.error()).context("Error sending to the running instance"));
  }
  auto answer = read_exactly(socket.fd(), 1, deadline);
  if (!answer) {
    return tl::unexpected(std::move(answer.error()).context("No answer from the running instance"));
  }
  if ((*answer)[0] != kInstanceArgumentsTaken) {
    return base::make_error("The running instance refused the arguments");
  }
  return ForwardOutcome::Forwarded;
}

}  // namespace vuvodo::linux_platform
