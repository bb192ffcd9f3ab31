#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <utility>

namespace vuvodo::assets {

// A memo table that forgets its oldest entries once it holds more than `max_entries` or more
// than `max_cost` in total, so a long session that shows many pictures keeps a bounded memory.
template <typename Key, typename Value>
class BoundedMap {
 public:
  BoundedMap(std::size_t max_entries, std::size_t max_cost)
      : max_entries_(max_entries), max_cost_(max_cost) {}

  const Value* find(const Key& key) const {
    auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second.first;
  }

  void insert(const Key& key, Value value, std::size_t cost) {
    if (entries_.contains(key)) return;
    entries_.emplace(key, std::make_pair(std::move(value), cost));
    order_.push_back(key);
    total_cost_ += cost;
    // The newest entry always stays, even when it alone is over the cost bound.
    while (order_.size() > 1 && (order_.size() > max_entries_ || total_cost_ > max_cost_)) {
      auto oldest = entries_.find(order_.front());
      total_cost_ -= oldest->second.second;
      entries_.erase(oldest);
      order_.pop_front();
    }
  }

  std::size_t size() const { return entries_.size(); }

 private:
  std::size_t max_entries_;
  std::size_t max_cost_;
  std::size_t total_cost_ = 0;
  std::map<Key, std::pair<Value, std::size_t>> entries_;
  std::deque<Key> order_;
};

}  // namespace vuvodo::assets
