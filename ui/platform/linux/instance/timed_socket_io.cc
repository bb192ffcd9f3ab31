/*
 * Reads and writes whole byte counts on a non-blocking socket under a deadline. Both functions try
 * the socket first and call wait_ready only when it would block, then try again. The deadline is
 * absolute, so a peer that trickles bytes cannot extend it. On a blocking socket the deadline and
 * interrupt would go unnoticed inside recv or send.
 */
#include "ui/platform/linux/instance/timed_socket_io.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace vuvodo::linux_platform {
namespace {

// Waits until `fd` is ready for `events`; an error once the deadline passed or on interrupt.
base::Result<void> wait_ready(int fd, short events, SocketDeadline deadline, int interrupt) {
  for (;;) {
    // Recomputed on each pass, so a signal or an early wake-up does not restart the full wait.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      return base::make_error("timed out");
    }
    pollfd fds[2] = {{fd, events, 0}, {interrupt, POLLIN, 0}};
    // The cast above drops fractions, so one is added back: with 3.7 ms left, poll waits 4 ms and
    // not 3.
    const int ready = ::poll(fds, interrupt >= 0 ? 2 : 1, static_cast<int>(left.count()) + 1);
    if (ready < 0 && errno != EINTR) {
      return base::make_error(std::string("poll failed: ") + std::strerror(errno));
    }
    // Tested before the socket, so a stop request wins when both are ready.
    if (ready > 0 && interrupt >= 0 && fds[1].revents != 0) {
      return base::make_error("stopped");
    }
    // Hang-ups and errors also end the wait; the caller's next recv or send reports them.
    if (ready > 0 && fds[0].revents != 0) {
      return {};
    }
  }
}

}  // namespace

base::Result<std::string> read_exactly(int fd, size_t size, SocketDeadline deadline,
                                       int interrupt) {
  // A size of zero returns an empty string without touching the socket.
  std::string bytes(size, '\0');
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::recv(fd, bytes.data() + done, size - done, 0);
    if (got > 0) {
      done += static_cast<size_t>(got);
    } else if (got == 0) {
      return base::make_error("connection closed early");
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (auto ready = wait_ready(fd, POLLIN, deadline, interrupt); !ready) {
        return tl::unexpected(ready.error());
      }
    } else if (errno != EINTR) {
      return base::make_error(std::string("read failed: ") + std::strerror(errno));
    }
  }
  return bytes;
}

base::Result<void> write_all(int fd, std::string_view bytes, SocketDeadline deadline,
                             int interrupt) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
      // A send may take just part of the bytes; the loop continues with the rest.
      bytes.remove_prefix(static_cast<size_t>(sent));
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (auto ready = wait_ready(fd, POLLOUT, deadline, interrupt); !ready) {
        return ready;
      }
    } else if (errno != EINTR) {
      return base::make_error(std::string("write failed: ") + std::strerror(errno));
    }
  }
  return {};
}

}  // namespace vuvodo::linux_platform
