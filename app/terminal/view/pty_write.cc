/*
 * Queues input and resize messages for the session's I/O thread, both through one helper that
 * takes the notifier's lock and turns a refused message into Disconnected.
 */
#include "app/terminal/view/pty_write.h"

#include <mutex>
#include <utility>

namespace vorn::terminal {

namespace {

PtyWriteOutcome send(SharedNotifier& notifier, Message message) {
  std::lock_guard lock(notifier.mutex);
  // The channel fails only once its receiver has ended.
  return notifier.notifier.notify(std::move(message)) ? PtyWriteOutcome::Sent
                                                      : PtyWriteOutcome::Disconnected;
}

}  // namespace

PtyWriteOutcome write_to_pty(SharedNotifier& notifier, std::string bytes) {
  // Checked before the channel is touched, so an empty write reports Empty even when the I/O
  // thread has gone.
  if (bytes.empty()) return PtyWriteOutcome::Empty;
  return send(notifier, message::Input{std::move(bytes)});
}

PtyWriteOutcome resize_pty(SharedNotifier& notifier, const SizeInfo& size) {
  return send(notifier, message::Resize{size});
}

}  // namespace vorn::terminal
