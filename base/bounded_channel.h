#pragma once

#include <cstddef>
#include <memory>
#include <utility>

#include "base/channel_queue.h"
#include "base/channel_receiver.h"
#include "base/fatal.h"

namespace base {

// The sending end of a channel that holds at most `capacity` values. Copies are further senders.
template <typename T>
class BoundedSender : public SenderHandle<T> {
 public:
  using SenderHandle<T>::SenderHandle;

  // Waits while the channel is full; hands the value back (`kClosed`) when the receiver is gone.
  tl::expected<void, Unsent<T>> send(T value) const {
    return this->state().push(std::move(value), /*wait=*/true);
  }

  // Never waits: `kFull` or `kClosed` hand the value back.
  tl::expected<void, Unsent<T>> try_send(T value) const {
    return this->state().push(std::move(value), /*wait=*/false);
  }
};

template <typename T>
std::pair<BoundedSender<T>, Receiver<T>> make_bounded_channel(std::size_t capacity) {
  if (capacity == 0) {
    fatal("A bounded channel needs room for at least one value");
  }
  auto queue = std::make_shared<ChannelQueue<T>>(capacity);
  return {BoundedSender<T>(queue), Receiver<T>(queue)};
}

}  // namespace base
