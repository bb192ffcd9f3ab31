#pragma once

#include <optional>

#include <nlohmann/json.hpp>

// Optional values are written as null when absent.
namespace nlohmann {
template <typename T>
struct adl_serializer<std::optional<T>> {
  static void to_json(json& j, const std::optional<T>& value) {
    if (value) {
      j = *value;
    } else {
      j = nullptr;
    }
  }
};
}  // namespace nlohmann

// Writes a record as a JSON object keyed by its field names (to_json only: records of the
// usage-event catalogue are never read back).
#define VORN_JSON_OBJECT(Type, ...)                                         \
  inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) { \
    nlohmann_json_j = nlohmann::json::object();                             \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))  \
  }
