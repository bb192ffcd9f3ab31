#pragma once

#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "ui/common/entity_id.h"

namespace vuvodo {

// A view together with its window, as queued for removal.
struct ViewKey {
  WindowId window_id;
  EntityId view_id;
  friend bool operator==(const ViewKey&, const ViewKey&) = default;
};

struct ViewKeyHash {
  size_t operator()(const ViewKey& key) const noexcept {
    return std::hash<uint64_t>{}(key.window_id.value * 0x9e3779b97f4a7c15ULL ^ key.view_id.value);
  }
};

// The entities released since the store last looked.
struct ReleasedEntities {
  std::unordered_set<EntityId> models;
  std::unordered_set<ViewKey, ViewKeyHash> views;

  bool empty() const { return models.empty() && views.empty(); }
};

// Strong-handle counts and the queues of released entities. Shared between the store and every
// strong handle; the only part of the store that other threads may touch, so every access holds
// the mutex, for one change at a time.
class RefCounts {
 public:
  void increment(EntityId id);
  void dec_model(EntityId id);
  void dec_view(WindowId window_id, EntityId view_id);

  // Takes both removal queues. An entity whose count came back (a weak handle was upgraded after
  // the release) is kept: its queue entry is dropped instead.
  ReleasedEntities take_released();

  // The count of live strong handles of an entity; 0 when it has none.
  uint64_t count(EntityId id);

 private:
  // Returns true when the count reached zero and the entry was removed.
  bool decrement_locked(EntityId id);

  std::mutex mutex_;
  std::unordered_map<EntityId, uint64_t> counts_;
  ReleasedEntities released_;
};

}  // namespace vuvodo
