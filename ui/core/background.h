#pragma once

#include <memory>

#include "base/unique_function.h"

namespace vuvodo {

// The background pool: one worker thread per online processor, named "background-executor-{i}",
// all taking work from one queue. Work must not touch the store or any main-thread data; it
// talks back to the main thread through channels.
class Background {
 public:
  Background();
  // `online_processors` workers, or one when the count is 0 or less.
  explicit Background(long online_processors);
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  // The workers end once they are idle; work that has not started is dropped.
  ~Background();

  // Runs `work` on some worker. Callable from any thread.
  void spawn(base::UniqueFunction<void()> work) const;

 private:
  struct Pool;
  static void run_worker(const std::shared_ptr<Pool>& pool);

  std::shared_ptr<Pool> pool_;
};

}  // namespace vuvodo
