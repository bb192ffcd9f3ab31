#include "base/free_heap_pages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace base {
namespace {

// A restored window's panes each hand memory back once their prompt is drawn, from threads of
// the pool: the first calls of a process come at once. Each test runs in a process of its own,
// so these are the first.
TEST(FreeHeapPages, ThreadsThatHandPagesBackAtOnceOnAFreshProcessAllReturn) {
  constexpr int kThreads = 8;
  std::atomic<int> waiting{kThreads};
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      waiting.fetch_sub(1);
      while (waiting.load() > 0) {
      }
      for (int round = 0; round < 50; ++round) return_free_heap_pages();
    });
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace
}  // namespace base
