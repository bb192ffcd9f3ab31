/*
 * Sets both names of the calling thread: a 15-byte cut for the kernel, the full one in
 * thread-local storage.
 */
#include "base/thread_name.h"

#include <pthread.h>

#include <utility>

namespace base {
namespace {

thread_local std::string current_name;

}  // namespace

void set_thread_name(std::string name) {
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
  current_name = std::move(name);
}

const std::string& thread_name() { return current_name; }

}  // namespace base
