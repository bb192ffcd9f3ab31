#pragma once

#include <memory>

namespace vuvodo::linux_platform {

// SIGTERM, SIGINT and SIGHUP turned into a readable descriptor, so the main loop can end through
// its normal quit path instead of the process dying in a signal handler.
class TerminationSignals {
 public:
  // Installs the handlers for the life of the returned object; null when no pipe could be made.
  static std::unique_ptr<TerminationSignals> install();
  ~TerminationSignals();
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // Readable once a signal arrived.
  int descriptor() const { return read_end_; }
  // Empties the pipe; true when a signal was waiting.
  bool take();

 private:
  TerminationSignals(int read_end, int write_end) : read_end_(read_end), write_end_(write_end) {}
  int read_end_;
  int write_end_;
};

}  // namespace vuvodo::linux_platform
