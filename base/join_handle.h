#pragma once

#include <future>
#include <string>
#include <thread>

#include "base/error.h"
#include "base/unique_function.h"

namespace base {

// A thread whose body may end by an exception: joining hands back the exception's text instead
// of the process ending. A handle dropped unjoined lets the thread run on by itself.
class JoinHandle {
 public:
  // Starts `body` on a thread named `name`; throws std::system_error when no thread can start.
  JoinHandle(std::string name, UniqueFunction<void()> body);
  JoinHandle(JoinHandle&&) noexcept = default;
  JoinHandle& operator=(JoinHandle&&) = delete;
  JoinHandle(const JoinHandle&) = delete;
  JoinHandle& operator=(const JoinHandle&) = delete;
  ~JoinHandle();

  // Waits for the thread to end; the error is what its body threw.
  Result<void> join();

 private:
  std::future<void> ended_;
  std::thread thread_;
};

}  // namespace base
