#pragma once

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "base/unique_function.h"

namespace vuvodo {

// The background pool: one worker thread per online processor, named "background-executor-{i}",
// all taking work from one queue. Work must not touch the store or any main-thread data; it
// talks back to the main thread through channels.
class Background {
 public:
  // How long a stop waits for the work that is running; a worker still busy after it is left to
  // end by itself.
  static constexpr std::chrono::milliseconds kStopWait{2000};

  Background();
  // `online_processors` workers, or one when the count is 0 or less.
  explicit Background(long online_processors);
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  // Stops the pool (see `stop`).
  ~Background();

  // Runs `work` on some worker. Callable from any thread; work spawned once the pool has
  // stopped is dropped unrun.
  void spawn(base::UniqueFunction<void()> work) const;

  // Takes no more work, drops the work that has not started, and waits for each worker to finish
  // what it is running (at most `kStopWait`) and end. The program stops its pool before it
  // returns from main, so no work runs on while the statics are destroyed. Idempotent; from a
  // worker of the pool it does not wait for that worker.
  void stop();

  // Whether the pool the calling worker belongs to is stopping: long work checks it and returns
  // early. False off the pool.
  static bool stop_requested();

 private:
  struct Pool;
  static void run_worker(const std::shared_ptr<Pool>& pool, size_t index);

  std::shared_ptr<Pool> pool_;
  std::vector<std::thread> workers_;
};

}  // namespace vuvodo
