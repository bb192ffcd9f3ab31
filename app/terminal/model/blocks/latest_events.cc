/*
 * Keeps one pending title event and one pending store for each clipboard, overwriting on put and
 * emptying on take. One mutex guards all the slots, so events can be put and taken from different
 * threads.
 */
#include "app/terminal/model/blocks/latest_events.h"

#include <utility>

namespace vorn::terminal {
namespace {

size_t slot(ClipboardKind kind) { return kind == ClipboardKind::Clipboard ? 0 : 1; }

}  // namespace

bool LatestEvents::holds(const Event& event) {
  return std::holds_alternative<event::Title>(event) ||
         std::holds_alternative<event::ResetTitle>(event) ||
         std::holds_alternative<event::ClipboardStore>(event);
}

void LatestEvents::put(Event event) {
  std::lock_guard lock(mutex_);
  if (auto* store = std::get_if<event::ClipboardStore>(&event)) {
    stores_[slot(store->type)] = std::move(*store);
  } else {
    // Title and ResetTitle share this slot, so the later one wins. Any other type would land here
    // too, so callers check holds first.
    title_ = std::move(event);
  }
}

std::vector<Event> LatestEvents::take() {
  std::vector<Event> out;
  std::lock_guard lock(mutex_);
  if (title_) out.push_back(*std::exchange(title_, std::nullopt));
  for (auto& store : stores_) {
    if (store) out.push_back(*std::exchange(store, std::nullopt));
  }
  return out;
}

std::optional<event::ClipboardStore> LatestEvents::take_store(ClipboardKind kind) {
  std::lock_guard lock(mutex_);
  // A signal already sent for this store stays in its channel, so a later take may come back
  // empty.
  return std::exchange(stores_[slot(kind)], std::nullopt);
}

}  // namespace vorn::terminal
