#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace base {

// Tells a waiting consumer that what it waits on may be ready: a receiver that found nothing
// keeps the consumer's waker and calls it when a value comes or the channel closes. Copies share
// one callback; `wake` is safe from any thread and may be called any number of times.
class Waker {
 public:
  Waker() = default;
  explicit Waker(std::function<void()> wake)
      : wake_(std::make_shared<const std::function<void()>>(std::move(wake))) {}

  void wake() const {
    if (wake_) {
      (*wake_)();
    }
  }

 private:
  std::shared_ptr<const std::function<void()>> wake_;
};

}  // namespace base
