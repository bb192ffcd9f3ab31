#pragma once

#include <string>

#include "app/terminal/event_loop/notifier.h"
#include "app/terminal/model/grid/size_info.h"

namespace vorn::terminal {

// What became of a message for the session's I/O thread.
enum class PtyWriteOutcome {
  Sent,
  // Nothing to write: an empty byte string never reaches the thread.
  Empty,
  // The I/O thread has gone; the caller closes the session.
  Disconnected,
};

// The one way bytes reach the shell: queued under the notifier's lock, never waiting on the
// PTY itself.
PtyWriteOutcome write_to_pty(SharedNotifier& notifier, std::string bytes);

// Tells the I/O thread the session's new size.
PtyWriteOutcome resize_pty(SharedNotifier& notifier, const SizeInfo& size);

}  // namespace vorn::terminal
