#include "ui/core/last_user_action.h"

#include <atomic>
#include <chrono>

namespace vuvodo {
namespace {

std::atomic<int64_t>& last_user_action() {
  static std::atomic<int64_t> timestamp{0};
  return timestamp;
}

}  // namespace

int64_t last_user_action_unix_timestamp() { return last_user_action().load(); }

void record_user_action_at(int64_t unix_seconds) {
  auto& timestamp = last_user_action();
  int64_t current = timestamp.load();
  while (current < unix_seconds && !timestamp.compare_exchange_weak(current, unix_seconds)) {
  }
}

void record_user_action_now() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  record_user_action_at(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

}  // namespace vuvodo
