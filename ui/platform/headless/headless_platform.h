#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/timer_queue.h"
#include "ui/platform/linux/font_store.h"
#include "ui/platform/platform.h"

namespace vuvodo::headless {

// How the main loop's clock moves: with real time, or only when a test advances it.
enum class HeadlessClock { kReal, kManual };

// The platform for tests: the thread that creates it is the main thread, the main queue and its
// timers run only when a test asks, and every request is recorded.
class HeadlessPlatform final : public platform::Platform {
 public:
  explicit HeadlessPlatform(HeadlessClock clock = HeadlessClock::kReal);

  // platform::DispatchDelegate
  bool is_main_thread() const override;
  void run_on_main_thread(base::UniqueFunction<void()> task) override;
  base::TimerQueue& main_thread_timers() override { return timers_; }

  // platform::Delegate
  base::Result<std::unique_ptr<platform::Window>> open_window(
      WindowId id, platform::WindowOptions options) override;
  void close_ime_async() override { ++close_ime_calls_; }
  bool is_ime_open() const override { return ime_open_; }
  void set_cursor_shape(Cursor cursor) override { cursors_.push_back(cursor); }
  void set_accessibility_contents(AccessibilityContent content) override;
  base::Result<platform::ClipboardContent> read_from_clipboard() override { return clipboard_; }
  void write_to_clipboard(std::string_view text) override {
    clipboard_ = platform::PlainText{std::string(text)};
    ++clipboard_writes_;
  }
  base::Result<platform::ClipboardContent> read_from_primary_selection() override {
    return primary_selection_;
  }
  void write_to_primary_selection(std::string_view text) override {
    primary_selection_ = platform::PlainText{std::string(text)};
  }
  // Records what the desktop's opener would have been given; URLs are checked as it checks
  // them. Nothing is started, so nothing fails later.
  using platform::Delegate::open_file_path;
  using platform::Delegate::open_url;
  base::Result<void> open_url(std::string_view url, platform::LateOpenFailure) override;
  base::Result<void> open_file_path(std::string_view path, platform::LateOpenFailure) override {
    opened_paths_.emplace_back(path);
    return {};
  }
  std::optional<WindowId> active_window_id() const override { return active_window_; }
  RectF active_display_bounds() const override { return displays_.at(active_display_); }
  std::optional<RectF> bounds_for_display(size_t index) const override {
    return index < displays_.size() ? std::optional(displays_[index]) : std::nullopt;
  }
  size_t display_count() const override { return displays_.size(); }
  void register_global_shortcut(const Keystroke& keystroke) override;
  void unregister_global_shortcut(const Keystroke& keystroke) override;
  void send_desktop_notification(
      platform::UserNotification notification,
      base::UniqueFunction<void(platform::NotificationSendError)> on_error) override;
  void request_desktop_notification_permissions(
      base::UniqueFunction<void(platform::RequestPermissionsOutcome)> on_outcome) override;
  // The real font store: tests lay out and measure text with installed fonts.
  std::shared_ptr<fonts::FontPlatform> font_platform() const override { return font_store_; }
  std::shared_ptr<text_layout::LayoutPlatform> layout_platform() const override {
    return font_store_;
  }

  // platform::App
  void terminate() override { terminated_ = true; }
  void set_callbacks(platform::AppCallbacks callbacks) override {
    callbacks_ = std::move(callbacks);
  }
  // What was installed: a test makes a report by calling one.
  platform::AppCallbacks& callbacks() { return callbacks_; }

  // The main queue: runs posted tasks (and those they post) and the timers that are due until
  // nothing is left to run; returns how many ran.
  size_t run_until_idle();
  // Moves the main loop's clock forward; due timers run at the next run_until_idle.
  void advance_clock(std::chrono::steady_clock::duration by) { clock_offset_ += by.count(); }
  // Runs posted tasks until `done` holds or the deadline passes; true when `done` held.
  bool run_until(const std::function<bool()>& done, std::chrono::steady_clock::time_point deadline);
  // Sleeps until a task is posted or the deadline passes, as a real main loop sleeps until it is
  // woken; true when a task is waiting. Due timers do not wake it.
  bool wait_for_task(std::chrono::steady_clock::time_point deadline);

  // What a test arranges.
  void fail_next_open_window(std::string message) { open_window_failure_ = std::move(message); }
  void set_ime_open(bool open) { ime_open_ = open; }
  void set_active_window(std::optional<WindowId> id) { active_window_ = id; }
  // The attached displays, primary first, and which of them is active; one 1280 x 800 display
  // until a test says otherwise.
  void set_displays(std::vector<RectF> displays, size_t active) {
    displays_ = std::move(displays);
    active_display_ = active;
  }
  // What the next clipboard read finds, as another application would leave it.
  void set_clipboard(platform::ClipboardContent content) { clipboard_ = std::move(content); }
  // Makes clipboard reads fail with `message` until the next write or `set_clipboard`.
  void fail_clipboard_reads(std::string message) {
    clipboard_ = base::make_error(std::move(message));
  }
  void set_primary_selection(platform::ClipboardContent content) {
    primary_selection_ = std::move(content);
  }
  // Posts the delivery failure of every sent notification; each callback runs once.
  void fail_sent_notifications(const platform::NotificationSendError& error);
  // Posts the outcome of every pending permission request; each callback runs once.
  void answer_permission_requests(const platform::RequestPermissionsOutcome& outcome);

  // What the framework asked for.
  size_t close_ime_calls() const { return close_ime_calls_; }
  const std::vector<Cursor>& cursors() const { return cursors_; }
  const std::vector<AccessibilityContent>& accessibility_contents() const {
    return accessibility_contents_;
  }
  const std::vector<Keystroke>& global_shortcuts() const { return global_shortcuts_; }
  size_t clipboard_writes() const { return clipboard_writes_; }
  const std::vector<platform::UserNotification>& sent_notifications() const {
    return sent_notifications_;
  }
  bool terminated() const { return terminated_; }
  const std::vector<std::string>& opened_urls() const { return opened_urls_; }
  const std::vector<std::string>& opened_paths() const { return opened_paths_; }

 private:
  std::thread::id main_thread_;
  const HeadlessClock clock_;
  const std::chrono::steady_clock::time_point start_;
  std::atomic<std::chrono::steady_clock::rep> clock_offset_{0};
  base::TimerQueue timers_;
  std::shared_ptr<linux_platform::FontStore> font_store_ =
      std::make_shared<linux_platform::FontStore>();

  std::mutex queue_mutex_;
  std::deque<base::UniqueFunction<void()>> queue_;
  std::condition_variable task_posted_;

  std::optional<std::string> open_window_failure_;
  size_t close_ime_calls_ = 0;
  bool ime_open_ = false;
  std::optional<WindowId> active_window_;
  std::vector<RectF> displays_ = {RectF{{0, 0}, {1280, 800}}};
  size_t active_display_ = 0;
  std::vector<Cursor> cursors_;
  std::vector<AccessibilityContent> accessibility_contents_;
  std::vector<Keystroke> global_shortcuts_;
  base::Result<platform::ClipboardContent> clipboard_ = platform::PlainText{};
  base::Result<platform::ClipboardContent> primary_selection_ = platform::PlainText{};
  size_t clipboard_writes_ = 0;
  std::vector<platform::UserNotification> sent_notifications_;
  std::vector<base::UniqueFunction<void(platform::NotificationSendError)>> notification_errors_;
  std::vector<base::UniqueFunction<void(platform::RequestPermissionsOutcome)>> permission_requests_;
  bool terminated_ = false;
  platform::AppCallbacks callbacks_;
  std::vector<std::string> opened_urls_;
  std::vector<std::string> opened_paths_;
};

}  // namespace vuvodo::headless
