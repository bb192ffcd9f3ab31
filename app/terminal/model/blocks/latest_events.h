#pragma once

#include <array>
#include <mutex>
#include <optional>
#include <vector>

#include "app/terminal/model/blocks/terminal_event.h"

namespace vorn::terminal {

// The events of which only the newest pending one matters: the title (set or reset) and the
// store to each clipboard. A program that sends them without pause leaves one of each waiting
// instead of a queue that grows without end.
class LatestEvents {
 public:
  // Whether `event` is of a kind kept here.
  static bool holds(const Event& event);

  // Keeps `event` in place of the pending one of its kind.
  void put(Event event);
  // Takes every pending event: the title first, then the stores.
  std::vector<Event> take();
  // Takes the pending store to `kind`, so that a read of that clipboard sees it first.
  std::optional<event::ClipboardStore> take_store(ClipboardKind kind);

 private:
  std::mutex mutex_;
  std::optional<Event> title_;
  std::array<std::optional<event::ClipboardStore>, 2> stores_;
};

}  // namespace vorn::terminal
