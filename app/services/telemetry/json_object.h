#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace vorn::telemetry::json_object {

// One field of a record; optional values are written as null when absent. (Specialising
// nlohmann's serializer for std::optional instead would depend on being seen first.)
template <typename T>
void put_field(nlohmann::json& object, std::string_view name, const T& value) {
  object[name] = value;
}
template <typename T>
void put_field(nlohmann::json& object, std::string_view name, const std::optional<T>& value) {
  if (value) {
    object[name] = *value;
  } else {
    object[name] = nullptr;
  }
}

}  // namespace vorn::telemetry::json_object

#define VORN_JSON_OBJECT_FIELD(field) \
  ::vorn::telemetry::json_object::put_field(nlohmann_json_j, #field, nlohmann_json_t.field);

// Writes a record as a JSON object keyed by its field names (to_json only: records of the
// usage-event catalogue are never read back).
#define VORN_JSON_OBJECT(Type, ...)                                                   \
  inline void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) { \
    nlohmann_json_j = nlohmann::json::object();                                       \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VORN_JSON_OBJECT_FIELD, __VA_ARGS__))    \
  }
