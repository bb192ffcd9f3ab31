/*
 * Makes the session's random nonce and hands it over through a pipe that another process opens by
 * its /proc path. A HookNoncePipe owns the read end alone; -1 means it owns nothing.
 */
#include "app/terminal/tty/hook_nonce.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "base/hex.h"
#include "base/random_bytes.h"

namespace vorn::terminal::tty {

std::string generate_hook_nonce() {
  // 16 random bytes become 32 hex digits.
  std::array<unsigned char, 16> bytes{};
  base::fill_random_bytes(bytes);
  return base::hex_encode(
      std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

base::Result<HookNoncePipe> HookNoncePipe::create(std::string_view nonce) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    return base::make_error(fmt::format("creating a pipe: {}", std::strerror(errno)));
  }
  // Takes the read end before the write, so a failed write still closes it on return. The write
  // end is closed either way, which gives the reader end-of-file after the line.
  HookNoncePipe pipe(ends[0]);
  const std::string line = std::string(nonce) + "\n";
  // Far below the pipe's capacity: one write takes it whole, and nothing waits for a reader.
  const ssize_t written = ::write(ends[1], line.data(), line.size());
  ::close(ends[1]);
  if (written != static_cast<ssize_t>(line.size())) {
    return base::make_error("writing the nonce into its pipe");
  }
  return pipe;
}

HookNoncePipe::HookNoncePipe(HookNoncePipe&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

HookNoncePipe& HookNoncePipe::operator=(HookNoncePipe&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

HookNoncePipe::~HookNoncePipe() {
  if (fd_ >= 0) ::close(fd_);
}

// Names this process by number, and works only while this object holds the descriptor.
std::string HookNoncePipe::path() const { return fmt::format("/proc/{}/fd/{}", ::getpid(), fd_); }

}  // namespace vorn::terminal::tty
