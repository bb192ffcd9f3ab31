/*
 * Gathers lock timings from all threads into one map behind one mutex. The flag is changed under
 * that mutex and read again there by `record`, so nothing is added once `stop` has taken the
 * results.
 */
#include "base/lock_timing.h"

#include <map>
#include <mutex>
#include <utility>

#include "base/thread_name.h"

namespace base::lock_timing {
namespace {

struct Recorded {
  std::mutex mutex;
  std::map<std::thread::id, ThreadTimings> threads;
};

Recorded& recorded() {
  static Recorded instance;
  return instance;
}

}  // namespace

void start() {
  Recorded& all = recorded();
  std::lock_guard lock(all.mutex);
  all.threads.clear();
  detail::recording.store(true, std::memory_order_relaxed);
}

std::vector<ThreadTimings> stop() {
  Recorded& all = recorded();
  std::lock_guard lock(all.mutex);
  detail::recording.store(false, std::memory_order_relaxed);
  std::vector<ThreadTimings> out;
  // Results come in the order of thread ids, not of first locks.
  for (auto& [id, timings] : all.threads) out.push_back(std::move(timings));
  all.threads.clear();
  return out;
}

void record(Clock::duration waited, Clock::duration held) {
  Recorded& all = recorded();
  std::lock_guard lock(all.mutex);
  // A lock taken before `stop` may let go after it.
  if (!on()) return;
  const auto id = std::this_thread::get_id();
  auto [it, added] = all.threads.try_emplace(id);
  if (added) {
    it->second.thread = id;
    // The name is read at a thread's first record only; a later rename does not show until the
    // next `start`.
    it->second.name = thread_name();
  }
  it->second.waits.push_back(waited);
  it->second.holds.push_back(held);
}

}  // namespace base::lock_timing
