#pragma once

#include <mutex>
#include <optional>
#include <utility>

#include "app/workspace/persistence/app_state.h"

namespace vorn::sqlite {

// The newest layout not yet written. Only one layout save is ever queued: it wakes the writer,
// which takes whatever layout is newest when it gets there.
class PendingAppState {
 public:
  // Returns whether a wake-up is already queued, and marks one queued.
  bool store(app_state::AppState state) {
    std::lock_guard lock(mutex_);
    latest_ = std::move(state);
    return std::exchange(wake_queued_, true);
  }
  void wake_not_queued() {
    std::lock_guard lock(mutex_);
    wake_queued_ = false;
  }
  std::optional<app_state::AppState> take() {
    std::lock_guard lock(mutex_);
    wake_queued_ = false;
    return std::exchange(latest_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<app_state::AppState> latest_;
  bool wake_queued_ = false;
};

}  // namespace vorn::sqlite
