/*
 * Counts strong handles per entity under one mutex and queues an entity for removal when its last
 * handle goes.
 */
#include "ui/core/ref_counts.h"

#include "base/fatal.h"

namespace vuvodo {

void RefCounts::increment(EntityId id) {
  std::lock_guard lock(mutex_);
  ++counts_[id];
}

// Call with mutex_ held. Counts that reach 0 are erased, so the unsigned decrement cannot wrap.
bool RefCounts::decrement_locked(EntityId id) {
  auto it = counts_.find(id);
  if (it == counts_.end()) {
    base::fatal("Expected ref count to be positive");
  }
  if (--it->second > 0) {
    return false;
  }
  counts_.erase(it);
  return true;
}

void RefCounts::dec_model(EntityId id) {
  std::lock_guard lock(mutex_);
  if (decrement_locked(id)) {
    released_.models.insert(id);
  }
}

void RefCounts::dec_view(WindowId window_id, EntityId view_id) {
  std::lock_guard lock(mutex_);
  if (decrement_locked(view_id)) {
    released_.views.insert(ViewKey{window_id, view_id});
  }
}

ReleasedEntities RefCounts::take_released() {
  std::lock_guard lock(mutex_);
  ReleasedEntities taken = std::move(released_);
  released_ = ReleasedEntities{};
  // increment leaves the queues alone, so an entity released and then revived is still queued
  // here.
  std::erase_if(taken.models, [&](EntityId id) { return counts_.contains(id); });
  std::erase_if(taken.views, [&](const ViewKey& key) { return counts_.contains(key.view_id); });
  return taken;
}

uint64_t RefCounts::count(EntityId id) {
  std::lock_guard lock(mutex_);
  // find, unlike operator[], adds no zero entry, which take_released would take for a live entity.
  auto it = counts_.find(id);
  return it == counts_.end() ? 0 : it->second;
}

}  // namespace vuvodo
