/*
 * Keeps timers as heap entries ordered by deadline, with their callbacks in a map under the same
 * id. Cancelling removes just the callback; the stale heap entry is dropped once it reaches the
 * top. Handles hold the shared state weakly, so one may outlive its queue. Callbacks and the
 * deadline hook run with the mutex released, which lets them schedule or cancel timers.
 */
#include "base/timer_queue.h"

namespace base {

TimerHandle& TimerHandle::operator=(TimerHandle&& other) noexcept {
  if (this != &other) {
    // The timer held so far must be cancelled before its id is overwritten.
    cancel();
    queue_ = std::move(other.queue_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

void TimerHandle::cancel() {
  UniqueFunction<void()> cancelled;
  if (auto state = queue_.lock()) {
    std::lock_guard lock(state->mutex);
    if (auto it = state->callbacks.find(id_); it != state->callbacks.end()) {
      cancelled = std::move(it->second);
      state->callbacks.erase(it);
    }
  }
  // Destroyed outside the lock: what it captured may cancel further timers.
  cancelled = nullptr;
  detach();
}

TimerQueue::TimerQueue(Clock clock, std::function<void()> on_earlier_deadline)
    : clock_(std::move(clock)),
      on_earlier_deadline_(std::move(on_earlier_deadline)),
      state_(std::make_shared<TimerHandle::State>()) {}

TimerHandle TimerQueue::schedule(Deadline deadline, UniqueFunction<void()> callback) {
  std::uint64_t id;
  bool earliest;
  {
    std::lock_guard lock(state_->mutex);
    // A cancelled entry left on top could hide that the new timer is now the first due.
    state_->discard_cancelled();
    id = state_->next_id++;
    // Strictly earlier: a tie with the first deadline does not call the hook.
    earliest = state_->heap.empty() || deadline < state_->heap.top().deadline;
    state_->heap.push({deadline, id});
    state_->callbacks.emplace(id, std::move(callback));
  }
  if (earliest && on_earlier_deadline_) {
    on_earlier_deadline_();
  }
  return TimerHandle(state_, id);
}

std::optional<Deadline> TimerQueue::next_deadline() const {
  std::lock_guard lock(state_->mutex);
  state_->discard_cancelled();
  if (state_->heap.empty()) {
    return std::nullopt;
  }
  return state_->heap.top().deadline;
}

std::size_t TimerQueue::run_due() {
  // What was due when the call began: a timer that keeps scheduling itself cannot hold the loop.
  const Deadline now = clock_();
  std::uint64_t first_unseen;
  {
    std::lock_guard lock(state_->mutex);
    // Ids grow with each timer scheduled: if `next_id` is 4 here, timers 1 to 3 may run and 4
    // waits.
    first_unseen = state_->next_id;
  }
  std::size_t ran = 0;
  for (;;) {
    UniqueFunction<void()> callback;
    {
      std::lock_guard lock(state_->mutex);
      state_->discard_cancelled();
      if (state_->heap.empty() || state_->heap.top().deadline > now ||
          state_->heap.top().id >= first_unseen) {
        return ran;
      }
      // Taken out before it runs, so a cancel from inside the callback finds nothing to erase.
      auto node = state_->callbacks.extract(state_->heap.top().id);
      state_->heap.pop();
      callback = std::move(node.mapped());
    }
    callback();
    ++ran;
  }
}

}  // namespace base
