#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/channel_queue.h"
#include "base/unique_function.h"

namespace base {

class TimerQueue;

// A scheduled callback. Destroying the handle (or `cancel`) before the callback has run means it
// never runs; `detach` lets it run with nobody holding it.
class [[nodiscard]] TimerHandle {
 public:
  TimerHandle() = default;
  TimerHandle(TimerHandle&& other) noexcept
      : queue_(std::move(other.queue_)), id_(std::exchange(other.id_, 0)) {}
  TimerHandle& operator=(TimerHandle&& other) noexcept;
  TimerHandle(const TimerHandle&) = delete;
  TimerHandle& operator=(const TimerHandle&) = delete;
  ~TimerHandle() { cancel(); }

  void cancel();
  void detach() {
    queue_.reset();
    id_ = 0;
  }

 private:
  friend class TimerQueue;
  struct State;
  TimerHandle(std::weak_ptr<State> queue, std::uint64_t id) : queue_(std::move(queue)), id_(id) {}

  std::weak_ptr<State> queue_;
  std::uint64_t id_ = 0;
};

// Callbacks ordered by deadline in a heap, run by the thread that owns the queue (a main loop)
// once their deadline has passed. Scheduling and cancelling are safe from any thread.
class TimerQueue {
 public:
  using Clock = std::function<Deadline()>;

  // `on_earlier_deadline` runs (on the scheduling thread) when a new timer becomes the first to
  // fall due, so that a loop sleeping until the old first deadline can wake up.
  explicit TimerQueue(
      Clock clock = [] { return std::chrono::steady_clock::now(); },
      std::function<void()> on_earlier_deadline = {});

  Deadline now() const { return clock_(); }

  TimerHandle schedule(Deadline deadline, UniqueFunction<void()> callback);

  // The earliest deadline of a timer still pending.
  std::optional<Deadline> next_deadline() const;

  // Runs every timer that was due when the call began, earliest first and in scheduling order
  // for equal deadlines; timers they schedule wait for the next call. Returns how many ran.
  std::size_t run_due();

 private:
  Clock clock_;
  std::function<void()> on_earlier_deadline_;
  std::shared_ptr<TimerHandle::State> state_;
};

struct TimerHandle::State {
  struct Entry {
    Deadline deadline;
    std::uint64_t id;
    // Min-heap order: earliest deadline, then the earliest scheduled.
    bool operator<(const Entry& other) const {
      return deadline != other.deadline ? deadline > other.deadline : id > other.id;
    }
  };

  // Drops heap entries of cancelled timers from the top.
  void discard_cancelled() {
    while (!heap.empty() && !callbacks.contains(heap.top().id)) {
      heap.pop();
    }
  }

  mutable std::mutex mutex;
  std::priority_queue<Entry> heap;
  std::unordered_map<std::uint64_t, UniqueFunction<void()>> callbacks;
  std::uint64_t next_id = 1;
};

}  // namespace base
