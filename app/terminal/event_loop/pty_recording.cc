/*
 * Writes raw bytes to one owned descriptor, where -1 means no file; open replaces the current
 * file, and a failed write ends the recording until the next open.
 */
#include "app/terminal/event_loop/pty_recording.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/logging.h"

namespace vorn::terminal {
namespace {

spdlog::logger& recording_log() {
  static const auto logger = base::logger("vorn::terminal::event_loop");
  return *logger;
}

}  // namespace

PtyRecording::PtyRecording(PtyRecording&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

PtyRecording& PtyRecording::operator=(PtyRecording&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

bool PtyRecording::open(const std::filesystem::path& path) {
  close();
  // O_NOFOLLOW makes the open fail when the last path component is a symbolic link, so O_TRUNC
  // cannot empty the link's target.
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd_ < 0) {
    recording_log().error("create pty recording: {}", std::strerror(errno));
    return false;
  }
  // An existing file keeps its mode through O_CREAT; make it private too.
  ::fchmod(fd_, 0600);
  return true;
}

void PtyRecording::close() {
  if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

void PtyRecording::append(std::string_view bytes) {
  while (!bytes.empty() && fd_ >= 0) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      recording_log().error("write pty recording: {}", std::strerror(errno));
      close();
      return;
    }
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the loop goes on with the
    // last 6.
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

}  // namespace vorn::terminal
