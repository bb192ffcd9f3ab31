/*
 * Provides the platform services without a desktop: tasks wait in a locked queue until the caller
 * drains it, and requests are recorded in lists. Other threads may post tasks, which run on
 * whichever thread calls `run_until_idle`. Answers to notifications and permission requests also
 * go through that queue, so their callbacks run at the next drain and not inside the answering
 * call.
 */
#include "ui/platform/headless/headless_platform.h"

#include <algorithm>
#include <utility>

#include "ui/common/openable_url.h"
#include "ui/platform/headless/headless_window.h"

namespace vuvodo::headless {

// The constructing thread becomes the main thread.
HeadlessPlatform::HeadlessPlatform(HeadlessClock clock)
    : main_thread_(std::this_thread::get_id()),
      clock_(clock),
      start_(std::chrono::steady_clock::now()),
      timers_([this] {
        // With any clock but `kReal`, timer time stands still at `start_` and moves only with
        // `clock_offset_`.
        auto base = clock_ == HeadlessClock::kReal ? std::chrono::steady_clock::now() : start_;
        return base + std::chrono::steady_clock::duration(clock_offset_.load());
      }) {}

bool HeadlessPlatform::is_main_thread() const { return std::this_thread::get_id() == main_thread_; }

void HeadlessPlatform::run_on_main_thread(base::UniqueFunction<void()> task) {
  {
    std::lock_guard lock(queue_mutex_);
    queue_.push_back(std::move(task));
  }
  task_posted_.notify_one();
}

bool HeadlessPlatform::wait_for_task(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock(queue_mutex_);
  // The predicate covers a task posted before the wait began as well as spurious wakeups. The task
  // stays queued, and the result is false if the queue is still empty at the deadline.
  return task_posted_.wait_until(lock, deadline, [this] { return !queue_.empty(); });
}

size_t HeadlessPlatform::run_until_idle() {
  size_t ran = 0;
  for (;;) {
    base::UniqueFunction<void()> task;
    {
      // The lock covers only the removal, so the running task can itself post more tasks.
      std::lock_guard lock(queue_mutex_);
      if (!queue_.empty()) {
        task = std::move(queue_.front());
        queue_.pop_front();
      }
    }
    if (task) {
      task();
      // Timers get a turn only once no task is waiting, and the loop then looks for tasks they
      // posted. A task that posts another, followed by one due timer, makes the result 3.
      ++ran;
    } else if (size_t fired = timers_.run_due(); fired != 0) {
      ran += fired;
    } else {
      return ran;
    }
  }
}

bool HeadlessPlatform::run_until(const std::function<bool()>& done,
                                 std::chrono::steady_clock::time_point deadline) {
  // `done` is tested before the deadline, so a condition already met succeeds even when time is
  // up. The deadline follows the real clock whatever `clock_` says, and is not checked during a
  // drain.
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    if (run_until_idle() == 0) {
      // Work from other threads may still be on its way.
      std::this_thread::yield();
    }
  }
  return true;
}

base::Result<std::unique_ptr<platform::Window>> HeadlessPlatform::open_window(
    WindowId /*id*/, platform::WindowOptions options) {
  // A prepared failure is used up by one call; the next one opens a window.
  if (open_window_failure_) {
    auto message = std::move(*open_window_failure_);
    open_window_failure_.reset();
    return base::make_error(std::move(message));
  }
  return std::make_unique<HeadlessWindow>(std::move(options));
}

void HeadlessPlatform::set_accessibility_contents(AccessibilityContent content) {
  accessibility_contents_.push_back(std::move(content));
}

void HeadlessPlatform::register_global_shortcut(const Keystroke& keystroke) {
  global_shortcuts_.push_back(keystroke);
}

void HeadlessPlatform::unregister_global_shortcut(const Keystroke& keystroke) {
  // Removes every equal entry, so one call undoes repeated registrations.
  std::erase(global_shortcuts_, keystroke);
}

base::Result<void> HeadlessPlatform::open_url(std::string_view url, platform::LateOpenFailure) {
  // A refused URL returns its error and is not recorded as opened.
  if (base::Result<void> openable = check_openable_url(url); !openable) return openable;
  opened_urls_.emplace_back(url);
  return {};
}

void HeadlessPlatform::send_desktop_notification(
    platform::UserNotification notification,
    base::UniqueFunction<void(platform::NotificationSendError)> on_error) {
  sent_notifications_.push_back(std::move(notification));
  notification_errors_.push_back(std::move(on_error));
}

void HeadlessPlatform::request_desktop_notification_permissions(
    base::UniqueFunction<void(platform::RequestPermissionsOutcome)> on_outcome) {
  permission_requests_.push_back(std::move(on_outcome));
}

void HeadlessPlatform::fail_sent_notifications(const platform::NotificationSendError& error) {
  // Emptying the list first means each callback is posted once. Each task keeps its own copy of
  // the error, since the reference may be gone when it runs.
  for (auto& callback : std::exchange(notification_errors_, {})) {
    run_on_main_thread([callback = std::move(callback), error]() mutable { callback(error); });
  }
}

void HeadlessPlatform::answer_permission_requests(
    const platform::RequestPermissionsOutcome& outcome) {
  // Taking the callbacks out of the list holds each request to one answer; later requests wait for
  // the next call.
  for (auto& callback : std::exchange(permission_requests_, {})) {
    run_on_main_thread([callback = std::move(callback), outcome]() mutable { callback(outcome); });
  }
}

}  // namespace vuvodo::headless
