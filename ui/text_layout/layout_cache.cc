/*
 * Keeps line and frame layouts in two generations of maps. A lookup tries the current map under a
 * shared lock, then under an exclusive lock moves a hit from the previous map into the current
 * one; otherwise the platform lays the text out and the result is stored. Ending a frame makes the
 * current map the previous one and drops the older one. Lines and frames go through the same steps
 * but share no map or lock.
 */
#include "ui/text_layout/layout_cache.h"

#include <mutex>
#include <random>
#include <utility>

namespace vuvodo::text_layout {
namespace {

// One 32-bit draw fills the upper half and another the lower.
uint64_t random_seed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

// Both maps start with the same seed, so swapping them leaves the hasher unchanged.
template <typename Value>
LayoutCache::Generations<Value>::Generations(uint64_t seed)
    : previous_(0, CacheKeyHash(seed)), current_(0, CacheKeyHash(seed)) {}

template <typename Value>
template <typename Compute>
std::shared_ptr<const Value> LayoutCache::Generations<Value>::get(const CacheKeyRef& key,
                                                                  Compute&& compute) {
  {
    std::shared_lock lock(mutex_);
    if (auto found = current_.find(key); found != current_.end()) return found->second;
  }
  {
    std::unique_lock lock(mutex_);
    // Another thread may have stored or moved this key between the two locks, so the current map
    // is searched again.
    if (auto found = current_.find(key); found != current_.end()) return found->second;
    if (auto found = previous_.find(key); found != previous_.end()) {
      // Moving the node keeps the owned key and the result pointer, so callers get the same object
      // across frames.
      auto node = previous_.extract(found);
      return current_.insert(std::move(node)).position->second;
    }
  }
  // Laid out without any lock held; a concurrent result for the same key is replaced by an
  // equal one.
  auto value = std::make_shared<const Value>(std::forward<Compute>(compute)());
  std::unique_lock lock(mutex_);
  // The borrowed text and runs are copied only here, on a miss.
  current_.insert_or_assign(CacheKeyValue(key), value);
  return value;
}

template <typename Value>
void LayoutCache::Generations<Value>::finish_frame() {
  // Empty, with the same hasher. After the two swaps `previous_` holds the old current map,
  // `current_` this empty one and `released` the old previous one.
  Map released(0, current_.hash_function());
  std::unique_lock lock(mutex_);
  std::swap(previous_, current_);
  std::swap(current_, released);
  lock.unlock();
  // `released` holds the frame before last; its results go here, outside the lock.
}

LayoutCache::LayoutCache(std::shared_ptr<LayoutPlatform> platform)
    : platform_(std::move(platform)), lines_(random_seed()), frames_(random_seed()) {}

std::shared_ptr<const Line> LayoutCache::layout_line(std::string_view text,
                                                     std::span<const StyleRun> runs,
                                                     float font_size, float line_height_ratio,
                                                     float max_width,
                                                     ClipDirection clip_direction) {
  const CacheKeyRef key{text,      font_size,    line_height_ratio, runs,
                        max_width, std::nullopt, clip_direction};
  // The lambda may capture by reference because `get` runs it, if at all, before returning.
  return lines_.get(key, [&] {
    return platform_->layout_line(text, runs, font_size, line_height_ratio, max_width,
                                  clip_direction);
  });
}

std::shared_ptr<const TextFrame> LayoutCache::layout_text(std::string_view text,
                                                          std::span<const StyleRun> runs,
                                                          float font_size, float line_height_ratio,
                                                          float max_width, float max_height) {
  const CacheKeyRef key{text,      font_size,  line_height_ratio, runs,
                        max_width, max_height, std::nullopt};
  return frames_.get(key, [&] {
    return platform_->layout_text(text, runs, font_size, line_height_ratio, max_width, max_height);
  });
}

void LayoutCache::finish_frame() {
  // Each call takes and drops its own lock, so the two are never held together.
  lines_.finish_frame();
  frames_.finish_frame();
}

}  // namespace vuvodo::text_layout
