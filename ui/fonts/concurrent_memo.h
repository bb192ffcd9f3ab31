#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <utility>

namespace vuvodo::fonts {

// A map shared by many threads: sharded, each shard behind a reader-writer lock. Values are
// computed outside every lock, so two threads may compute the same entry; the first stored
// answer wins and both callers get it.
template <typename Key, typename Value, typename Hash = std::hash<Key>,
          typename Equal = std::equal_to<Key>>
class ConcurrentMemo {
 public:
  template <typename Compute>
  Value get_or_compute(const Key& key, Compute&& compute) {
    Shard& shard = shard_of(key);
    {
      std::shared_lock lock(shard.mutex);
      auto found = shard.map.find(key);
      if (found != shard.map.end()) return found->second;
    }
    Value value = std::forward<Compute>(compute)();
    std::unique_lock lock(shard.mutex);
    return shard.map.try_emplace(key, std::move(value)).first->second;
  }

 private:
  static constexpr std::size_t kShards = 16;
  struct Shard {
    mutable std::shared_mutex mutex;
    std::unordered_map<Key, Value, Hash, Equal> map;
  };

  Shard& shard_of(const Key& key) { return shards_[Hash{}(key) % kShards]; }

  std::array<Shard, kShards> shards_;
};

}  // namespace vuvodo::fonts
