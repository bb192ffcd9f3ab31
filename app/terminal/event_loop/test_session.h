#pragma once

// Test support: a session's model and I/O thread around a real PTY, with the user interface's
// side of the event channels.

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "app/terminal/event_loop/event_loop.h"
#include "app/terminal/model/blocks/block_test_support.h"

namespace vorn::terminal::testing {

inline Colors plain_colors() {
  Colors colors;
  colors.foreground = {0xdd, 0xdd, 0xdd, 255};
  colors.background = {0x10, 0x10, 0x10, 255};
  return colors;
}

class TestSession : public ListenerFixture {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kTimeout = std::chrono::seconds(10);

  explicit TestSession(SizeInfo size = SizeInfo{10, 20, 24, 80}, bool faster_blocks = false)
      : model(std::make_shared<base::FairMutex<TerminalModel>>(
            std::in_place, std::nullopt, BlockSize{size, 10'000, BlockPadding{}, 0.9f},
            plain_colors(), listener, scheduler,
            /*show_bootstrap_block=*/false, /*honor_ps1=*/true, std::nullopt,
            TerminalModelOptions{.block_list = {.faster_blocks = faster_blocks}})) {}

  void start(tty::Pty pty, EventLoopOptions options) {
    manager = std::make_unique<TerminalManager>(
        std::make_unique<EventLoop>(std::move(pty), model, listener, std::move(options)));
  }

  bool send(Message message) { return manager->notify(std::move(message)).has_value(); }

  // Takes what the channels hold into `events` and `wakeup_count`; the newest title and
  // clipboard stores come last.
  void collect() {
    while (auto event = receivers->events.try_recv()) events.push_back(std::move(*event));
    while (receivers->wakeups.try_recv()) ++wakeup_count;
    while (receivers->latest_ready.try_recv()) {
    }
    for (Event& event : receivers->latest->take()) events.push_back(std::move(event));
  }

  // The next event of type E after the last one waited for, polling until the deadline.
  template <typename E>
  std::optional<E> wait_for(Clock::duration timeout = kTimeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
      collect();
      for (; next_event < events.size(); ++next_event) {
        if (auto* typed = std::get_if<E>(&events[next_event])) {
          ++next_event;
          return *typed;
        }
      }
      if (Clock::now() > deadline) return std::nullopt;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Polls the model under its lock until `condition` holds.
  template <typename Condition>
  bool wait_model(Condition condition, Clock::duration timeout = kTimeout) {
    const auto deadline = Clock::now() + timeout;
    while (true) {
      if (condition(*model->lock())) return true;
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Time for the blocks moves only when a test advances it.
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  SharedTerminalModel model;
  std::unique_ptr<TerminalManager> manager;
  std::vector<Event> events;
  size_t next_event = 0;
  size_t wakeup_count = 0;
};

}  // namespace vorn::terminal::testing
