#pragma once

#include <atomic>
#include <cstdint>

namespace vorn::editor {

// A reference count kept inside the object it counts (for boost::intrusive_ptr), where a
// shared_ptr's control block would make the heap block 16 bytes larger and the pointer to it 16
// bytes rather than 8. A copy of the object starts with a count of its own.
class ReferenceCount {
 public:
  ReferenceCount() = default;
  ReferenceCount(const ReferenceCount&) {}
  ReferenceCount& operator=(const ReferenceCount&) { return *this; }

  void add() const { count_.fetch_add(1, std::memory_order_relaxed); }
  // True when that was the last reference.
  bool release() const { return count_.fetch_sub(1, std::memory_order_acq_rel) == 1; }

 private:
  mutable std::atomic<std::uint32_t> count_{0};
};

}  // namespace vorn::editor
