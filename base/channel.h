#pragma once

#include <memory>
#include <utility>

#include "base/channel_queue.h"
#include "base/channel_receiver.h"

namespace base {

// The sending end of an unbounded multi-producer, single-consumer channel. Copies are further
// senders of the same channel; a send never waits.
template <typename T>
class Sender : public SenderHandle<T> {
 public:
  using SenderHandle<T>::SenderHandle;

  // Hands the value back (`kClosed`) when the receiver is gone.
  tl::expected<void, Unsent<T>> send(T value) const {
    return this->queue().push(std::move(value), /*wait=*/false);
  }
};

template <typename T>
std::pair<Sender<T>, Receiver<T>> make_channel() {
  auto queue = std::make_shared<ChannelQueue<T>>(0);
  return {Sender<T>(queue), Receiver<T>(queue)};
}

}  // namespace base
