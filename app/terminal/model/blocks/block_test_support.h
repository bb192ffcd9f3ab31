#pragma once

// Test support for blocks and block lists: a manual clock that runs delayed tasks when the
// test moves time on, and a listener whose channels the test reads.

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "app/terminal/model/blocks/channel_event_listener.h"
#include "app/terminal/model/blocks/scheduler.h"
#include "app/terminal/model/hooks/hook_message.h"
#include "app/terminal/model/vt/color.h"

namespace vorn::terminal::testing {

class ManualScheduler final : public Scheduler {
 public:
  Instant now() const override { return now_; }
  std::chrono::system_clock::time_point system_now() const override { return system_now_; }
  void run_after(std::chrono::nanoseconds delay, base::UniqueFunction<void()> task) override {
    tasks_.push_back({now_ + delay, std::move(task)});
  }

  // Moves both clocks on and runs every task that has come due, earliest first.
  void advance(std::chrono::nanoseconds by) {
    now_ += by;
    system_now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(by);
    std::stable_sort(tasks_.begin(), tasks_.end(),
                     [](const Task& a, const Task& b) { return a.due < b.due; });
    while (!tasks_.empty() && tasks_.front().due <= now_) {
      Task task = std::move(tasks_.front());
      tasks_.erase(tasks_.begin());
      task.run();
    }
  }
  size_t pending() const { return tasks_.size(); }

 private:
  struct Task {
    Instant due;
    base::UniqueFunction<void()> run;
  };
  Instant now_ = Instant() + std::chrono::hours(1);
  std::chrono::system_clock::time_point system_now_ =
      std::chrono::system_clock::time_point() + std::chrono::hours(24 * 365 * 50);
  std::vector<Task> tasks_;
};

struct ListenerFixture {
  ListenerFixture() {
    auto [l, r] = make_channel_event_listener();
    listener = std::move(l);
    receivers = std::make_unique<EventReceivers>(std::move(r));
  }

  // Every event waiting on the main channel, oldest first, then the newest title and stores.
  std::vector<Event> drain() {
    std::vector<Event> out;
    while (auto e = receivers->events.try_recv()) out.push_back(std::move(*e));
    while (receivers->latest_ready.try_recv()) {
    }
    for (Event& e : receivers->latest->take()) out.push_back(std::move(e));
    return out;
  }
  template <typename E>
  std::vector<E> drain_of() {
    std::vector<E> out;
    for (Event& e : drain()) {
      if (auto* typed = std::get_if<E>(&e)) out.push_back(std::move(*typed));
    }
    return out;
  }
  size_t wakeups() {
    size_t n = 0;
    while (receivers->wakeups.try_recv()) ++n;
    return n;
  }

  std::shared_ptr<ChannelEventListener> listener;
  std::unique_ptr<EventReceivers> receivers;
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
};

// The hex form of `bytes`, as prompts arrive from the shell.
inline std::string hex_of(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// The palette slot a colour names, so that a named colour and the indexed colour of the same
// slot (as styled text writes it) compare equal.
inline Color palette_slot(Color color) {
  if (color.kind() == Color::Kind::Named && static_cast<uint16_t>(color.named()) < 16) {
    return Color::indexed(static_cast<uint8_t>(color.named()));
  }
  return color;
}

// A Precmd hook carrying the given prompt string.
inline PrecmdValue precmd_with_ps1(std::string ps1) {
  PrecmdValue value;
  value.ps1 = std::move(ps1);
  return value;
}

}  // namespace vorn::terminal::testing
