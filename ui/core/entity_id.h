#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace vuvodo {

// Identifies a view or model. Views and models draw from one process-wide counter, so no
// two entities ever share an id, and ids are never reused.
struct EntityId {
  uint64_t value = 0;

  static EntityId next() {
    static std::atomic<uint64_t> counter{0};
    return EntityId{counter.fetch_add(1, std::memory_order_seq_cst)};
  }

  friend bool operator==(EntityId, EntityId) = default;
  friend auto operator<=>(EntityId, EntityId) = default;
};

// Identifies a window; taken from its own process-wide counter, never reused.
struct WindowId {
  uint64_t value = 0;

  friend bool operator==(WindowId, WindowId) = default;
  friend auto operator<=>(WindowId, WindowId) = default;
};

}  // namespace vuvodo

template <>
struct std::hash<vuvodo::EntityId> {
  size_t operator()(vuvodo::EntityId id) const noexcept { return std::hash<uint64_t>{}(id.value); }
};

template <>
struct std::hash<vuvodo::WindowId> {
  size_t operator()(vuvodo::WindowId id) const noexcept { return std::hash<uint64_t>{}(id.value); }
};
