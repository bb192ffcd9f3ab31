/*
 * Collects saved rectangles in a stack of open frames and moves them to one published map when a
 * frame ends. Lookups read just that map, so a key saved only in a frame that is still open is not
 * found.
 */
#include "ui/elements/stack_context.h"

#include <utility>

#include "base/fatal.h"

namespace vuvodo {

void StackContext::start() { frames_.emplace_back(); }

void StackContext::end() {
  if (frames_.empty()) {
    base::fatal("mismatched stack start/end");
  }
  for (auto& [key, rect] : frames_.back()) {
    positions_.insert_or_assign(key, rect);
  }
  frames_.pop_back();
}

void StackContext::cache_position(std::string key, RectF rect) {
  if (!frames_.empty()) {
    frames_.back().insert_or_assign(std::move(key), rect);
  }
}

void StackContext::remove_position(std::string_view key) {
  // Open frames are searched too, or their end would publish the key again.
  for (Positions& frame : frames_) {
    if (auto it = frame.find(key); it != frame.end()) frame.erase(it);
  }
  if (auto it = positions_.find(key); it != positions_.end()) positions_.erase(it);
}

std::optional<RectF> StackContext::get_position(std::string_view key) const {
  auto it = positions_.find(key);
  return it == positions_.end() ? std::nullopt : std::optional<RectF>(it->second);
}

}  // namespace vuvodo
