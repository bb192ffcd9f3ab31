#pragma once

#include <atomic>
#include <cstdint>

namespace vorn::terminal {

// Names the content of a grid, so that what is worked out from it can be kept while it lasts.
// It changes whenever the grid may have changed; two grids share one only when one is an
// unchanged copy of the other. Marking a change is a single store, cheap enough for the
// printing path; a fresh value is drawn only when one is asked for.
class GridVersion {
 public:
  GridVersion() = default;
  GridVersion(const GridVersion&) = default;
  GridVersion& operator=(const GridVersion&) = default;
  // What stays behind in a moved-from grid is other content.
  GridVersion(GridVersion&& other) noexcept : value_(other.value_), changed_(other.changed_) {
    other.changed_ = true;
  }
  GridVersion& operator=(GridVersion&& other) noexcept {
    value_ = other.value_;
    changed_ = other.changed_;
    other.changed_ = true;
    return *this;
  }

  void mark_changed() { changed_ = true; }
  uint64_t value() const {
    if (changed_) {
      value_ = next_.fetch_add(1, std::memory_order_relaxed);
      changed_ = false;
    }
    return value_;
  }

 private:
  static inline std::atomic<uint64_t> next_{1};
  mutable uint64_t value_ = 0;
  mutable bool changed_ = true;
};

}  // namespace vorn::terminal
