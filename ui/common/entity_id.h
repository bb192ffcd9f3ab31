#pragma once

#include <fmt/format.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace vuvodo {

// Identifies a view or model. Views and models draw from one process-wide counter, so no
// two entities ever share an id, and ids are never reused. Application code may draw from it
// for objects of its own.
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

  static WindowId next() {
    static std::atomic<uint64_t> counter{0};
    return WindowId{counter.fetch_add(1, std::memory_order_seq_cst)};
  }

  friend bool operator==(WindowId, WindowId) = default;
  friend auto operator<=>(WindowId, WindowId) = default;
};

// "EntityId(42)", for logs and test failures.
inline std::string debug_string(EntityId id) { return fmt::format("EntityId({})", id.value); }

// Both ids serialise as their bare number; reading accepts only an unsigned integer.
inline uint64_t read_id_number(const nlohmann::json& json) {
  if (!json.is_number_unsigned()) {
    throw nlohmann::json::type_error::create(302, "expected an unsigned integer id", &json);
  }
  return json.get<uint64_t>();
}
inline void to_json(nlohmann::json& json, EntityId id) { json = id.value; }
inline void from_json(const nlohmann::json& json, EntityId& id) { id.value = read_id_number(json); }
inline void to_json(nlohmann::json& json, WindowId id) { json = id.value; }
inline void from_json(const nlohmann::json& json, WindowId& id) { id.value = read_id_number(json); }

}  // namespace vuvodo

template <>
struct std::hash<vuvodo::EntityId> {
  size_t operator()(vuvodo::EntityId id) const noexcept { return std::hash<uint64_t>{}(id.value); }
};

template <>
struct std::hash<vuvodo::WindowId> {
  size_t operator()(vuvodo::WindowId id) const noexcept { return std::hash<uint64_t>{}(id.value); }
};

// Both display as their decimal number, honouring width and fill.
template <>
struct fmt::formatter<vuvodo::EntityId> : fmt::formatter<uint64_t> {
  auto format(vuvodo::EntityId id, format_context& ctx) const {
    return fmt::formatter<uint64_t>::format(id.value, ctx);
  }
};

template <>
struct fmt::formatter<vuvodo::WindowId> : fmt::formatter<uint64_t> {
  auto format(vuvodo::WindowId id, format_context& ctx) const {
    return fmt::formatter<uint64_t>::format(id.value, ctx);
  }
};
