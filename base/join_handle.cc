/*
 * Runs a body on its own thread and carries its ending, value or exception, through a promise to
 * whoever joins.
 */
#include "base/join_handle.h"

#include <exception>
#include <utility>

#include "base/thread_name.h"

namespace base {

JoinHandle::JoinHandle(std::string name, UniqueFunction<void()> body) {
  std::promise<void> ended;
  ended_ = ended.get_future();
  thread_ = std::thread([name = std::move(name), body = std::move(body),
                         ended = std::move(ended)]() mutable {
    set_thread_name(std::move(name));
    try {
      body();
      ended.set_value();
    } catch (...) {
      ended.set_exception(std::current_exception());
    }
  });
}

JoinHandle::~JoinHandle() {
  // Destroying a std::thread that is still joinable would end the process.
  if (thread_.joinable()) thread_.detach();
}

Result<void> JoinHandle::join() {
  // A second call throws std::system_error, since the thread is no longer joinable.
  thread_.join();
  try {
    ended_.get();
  } catch (const std::exception& e) {
    return make_error(e.what());
  } catch (...) {
    return make_error("unknown exception");
  }
  return {};
}

}  // namespace base
