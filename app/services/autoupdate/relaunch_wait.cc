/*
 * Holds a relaunched instance back until the process whose id stands in an environment variable
 * has ended.
 */
#include "app/services/autoupdate/relaunch_wait.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "app/services/autoupdate/updater_config.h"

namespace vorn::autoupdate {

void wait_for_relaunching_instance(std::chrono::milliseconds limit) {
  const char* text = std::getenv(kRelaunchedFromPidVariable);
  if (text == nullptr) return;
  // The copy is needed because unsetenv may invalidate the pointer from getenv.
  const std::string value(text);
  ::unsetenv(kRelaunchedFromPidVariable);
  char* end = nullptr;
  const long pid = std::strtol(value.c_str(), &end, 10);
  if (value.empty() || *end != '\0' || pid <= 1 || pid == ::getpid()) return;
  const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
  // Already gone.
  if (fd < 0) return;
  // A pidfd turns readable when its process ends, even if that process is not a child.
  pollfd ended{fd, POLLIN, 0};
  while (::poll(&ended, 1, static_cast<int>(limit.count())) < 0 && errno == EINTR) {
  }
  ::close(fd);
}

}  // namespace vorn::autoupdate
