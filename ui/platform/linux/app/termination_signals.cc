/*
 * Signals become bytes in a pipe: the handler writes one, and take() drains them in normal code,
 * outside signal context. The handler finds the pipe through one process-wide atomic, so the code
 * supports one live object at a time.
 */
#include "ui/platform/linux/app/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>

namespace vuvodo::linux_platform {
namespace {

constexpr std::array<int, 3> kSignals = {SIGTERM, SIGINT, SIGHUP};
std::atomic<int> signal_pipe{-1};

void on_signal(int) {
  // write() may change errno, which the interrupted code could be about to check.
  const int saved = errno;
  const int fd = signal_pipe.load();
  if (fd >= 0) {
    const char byte = 1;
    // A full pipe already holds a wake-up.
    (void)!write(fd, &byte, 1);
  }
  errno = saved;
}

}  // namespace

std::unique_ptr<TerminationSignals> TerminationSignals::install() {
  int fds[2];
  // Non-blocking keeps the handler from stalling on a full pipe and ends the loop in take() once
  // the pipe is empty.
  if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    return nullptr;
  }
  // Set before the handlers go in, so the first signal already finds the pipe.
  signal_pipe.store(fds[1]);
  struct sigaction action {};
  action.sa_handler = on_signal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int signal : kSignals) {
    sigaction(signal, &action, nullptr);
  }
  return std::unique_ptr<TerminationSignals>(new TerminationSignals(fds[0], fds[1]));
}

TerminationSignals::~TerminationSignals() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) {
    sigaction(signal, &action, nullptr);
  }
  // The handlers are removed first, so no new signal writes to a closed descriptor.
  signal_pipe.store(-1);
  close(read_end_);
  close(write_end_);
}

bool TerminationSignals::take() {
  bool any = false;
  std::array<char, 64> bytes;
  while (read(read_end_, bytes.data(), bytes.size()) > 0) {
    any = true;
  }
  return any;
}

}  // namespace vuvodo::linux_platform
