/*
 * Runs each piece of work on its own named thread and keeps the thread in a mutex-guarded list,
 * dropping finished ones whenever another is started.
 */
#include "app/terminal/model/session/waiting_threads.h"

#include <utility>

#include "base/thread_name.h"

namespace vorn::terminal {

WaitingThreads& WaitingThreads::shared() {
  static WaitingThreads threads;
  return threads;
}

void WaitingThreads::start(const char* thread_name,
                           base::UniqueFunction<void(std::stop_token)> work) {
  std::lock_guard lock(mutex_);
  threads_.remove_if([](const Waiting& done) { return done.ended->load(); });
  Waiting& started = threads_.emplace_back();
  try {
    started.thread = std::jthread(
        [thread_name, work = std::move(work), ended = started.ended](std::stop_token stop) mutable {
          base::set_thread_name(thread_name);
          work(std::move(stop));
          ended->store(true);
        });
  } catch (...) {
    // An entry whose thread never started would keep its flag false, so no later start would
    // remove it.
    threads_.pop_back();
    throw;
  }
}

}  // namespace vorn::terminal
