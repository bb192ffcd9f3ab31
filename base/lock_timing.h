#pragma once

// How long each thread waited for and held a `FairMutex`, for benchmarks. Off until one turns
// it on; while off a lock pays one relaxed load.

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace base::lock_timing {

using Clock = std::chrono::steady_clock;

// What one thread recorded.
struct ThreadTimings {
  std::thread::id thread;
  // As given to `set_thread_name`; empty for a thread never named.
  std::string name;
  // One entry per lock, in order.
  std::vector<Clock::duration> waits;
  std::vector<Clock::duration> holds;
};

namespace detail {
inline std::atomic<bool> recording{false};
}  // namespace detail

inline bool on() { return detail::recording.load(std::memory_order_relaxed); }

// Drops what was recorded before and starts recording.
void start();
// Stops recording; what each thread recorded since `start`.
std::vector<ThreadTimings> stop();

// One lock of the calling thread: from asking to getting it, and from getting it to letting go.
void record(Clock::duration waited, Clock::duration held);

}  // namespace base::lock_timing
