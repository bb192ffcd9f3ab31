#pragma once

#include <memory>
#include <utility>

namespace base {

// A handle on shared state that the state counts: a copy calls `Add`, destroying a handle that
// has not been moved from calls `Drop`. Channels count their senders and receivers this way.
template <typename State, void (State::*Add)(), void (State::*Drop)()>
class CountedHandle {
 public:
  explicit CountedHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
  CountedHandle(const CountedHandle& other) : state_(other.state_) { (*state_.*Add)(); }
  CountedHandle(CountedHandle&&) noexcept = default;
  CountedHandle& operator=(CountedHandle other) noexcept {
    std::swap(state_, other.state_);
    return *this;
  }
  ~CountedHandle() {
    if (state_) {
      (*state_.*Drop)();
    }
  }

 protected:
  State& state() const { return *state_; }
  const std::shared_ptr<State>& shared_state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace base
