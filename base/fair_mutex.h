#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "base/fatal.h"
#include "base/lock_timing.h"

namespace base {

// A mutex around a `T` that serves waiting threads in the order they arrived (a ticket lock),
// so a thread that locks in a tight loop cannot starve another one.
template <typename T>
class FairMutex {
 public:
  // Access to the value while the lock is held; unlocks when destroyed.
  class Guard {
   public:
    Guard(Guard&& other) noexcept
        : mutex_(std::exchange(other.mutex_, nullptr)),
          asked_(other.asked_),
          acquired_(other.acquired_) {}
    Guard& operator=(Guard&&) = delete;
    ~Guard() {
      if (mutex_ == nullptr) {
        return;
      }
      // Timed only when recording was on when the lock was taken.
      const auto released =
          acquired_ != lock_timing::Clock::time_point{} ? lock_timing::Clock::now() : acquired_;
      mutex_->unlock();
      if (acquired_ != lock_timing::Clock::time_point{}) {
        lock_timing::record(acquired_ - asked_, released - acquired_);
      }
    }

    T& operator*() const { return mutex_->value_; }
    T* operator->() const { return &mutex_->value_; }

   private:
    friend class FairMutex;
    Guard(FairMutex* mutex, lock_timing::Clock::time_point asked)
        : mutex_(mutex),
          asked_(asked),
          acquired_(asked != lock_timing::Clock::time_point{} ? lock_timing::Clock::now() : asked) {
    }
    FairMutex* mutex_;
    lock_timing::Clock::time_point asked_;
    lock_timing::Clock::time_point acquired_;
  };

  FairMutex() = default;
  explicit FairMutex(T value) : value_(std::move(value)) {}
  // For values that cannot move.
  template <typename... Args>
  explicit FairMutex(std::in_place_t, Args&&... args) : value_(std::forward<Args>(args)...) {}
  FairMutex(const FairMutex&) = delete;
  FairMutex& operator=(const FairMutex&) = delete;

  // A second lock from the thread that holds it would wait for itself forever; debug builds
  // stop with a message instead.
  Guard lock() {
    const auto asked =
        lock_timing::on() ? lock_timing::Clock::now() : lock_timing::Clock::time_point{};
    std::unique_lock lock(mutex_);
#ifndef NDEBUG
    if (owner_ == std::this_thread::get_id())
      fatal("FairMutex locked again by the thread that holds it");
#endif
    const std::uint64_t ticket = next_ticket_++;
    turn_.wait(lock, [&] { return now_serving_ == ticket; });
    set_owner();
    return Guard(this, asked);
  }

  // Succeeds only when nobody holds the lock or waits for it: it never jumps the queue.
  std::optional<Guard> try_lock() {
    std::lock_guard lock(mutex_);
    if (next_ticket_ != now_serving_) {
      return std::nullopt;
    }
    ++next_ticket_;
    set_owner();
    return Guard(this,
                 lock_timing::on() ? lock_timing::Clock::now() : lock_timing::Clock::time_point{});
  }

  // Threads that hold or wait for the lock.
  std::uint64_t queued() const {
    std::lock_guard lock(mutex_);
    return next_ticket_ - now_serving_;
  }

 private:
  // Called with `mutex_` held.
  void set_owner() {
#ifndef NDEBUG
    owner_ = std::this_thread::get_id();
#endif
  }

  void unlock() {
    std::lock_guard lock(mutex_);
#ifndef NDEBUG
    owner_ = std::thread::id();
#endif
    ++now_serving_;
    turn_.notify_all();
  }

  mutable std::mutex mutex_;
  std::condition_variable turn_;
  std::uint64_t next_ticket_ = 0;
  std::uint64_t now_serving_ = 0;
#ifndef NDEBUG
  std::thread::id owner_;
#endif
  T value_{};
};

}  // namespace base
