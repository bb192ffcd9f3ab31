/*
 * Looks up members of a JSON object and checks their types without converting between them. Each
 * typed reader goes through graphql_member, which folds missing and null into nullptr, and then
 * either returns the value or a decoding error naming the key. The pointers handed out refer into
 * the caller's JSON, so they are valid only while it lives unchanged.
 */
#include "app/services/server/graphql_member.h"

#include <fmt/format.h>

#include <limits>

namespace vorn::server {
namespace {

// Names the type found, not the value, so the answer's content stays out of the error text.
base::Error graphql_wrong_type(const nlohmann::json& value, std::string_view key,
                               std::string_view expected) {
  return base::Error(
      fmt::format("invalid type: {}, expected {} in `{}`", value.type_name(), expected, key));
}

}  // namespace

// Something that is not an object reads as having no members, so a caller may look inside a value
// without checking it first.
const nlohmann::json* graphql_member(const nlohmann::json& object, std::string_view key) {
  if (!object.is_object()) {
    return nullptr;
  }
  auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

base::Result<std::optional<bool>> graphql_bool(const nlohmann::json& object, std::string_view key) {
  const auto* value = graphql_member(object, key);
  if (value == nullptr) {
    return std::optional<bool>();
  }
  // No coercion: 0 or "true" is an error, not a boolean.
  if (!value->is_boolean()) {
    return tl::unexpected(graphql_wrong_type(*value, key, "a boolean"));
  }
  return std::optional<bool>(value->get<bool>());
}

base::Result<std::optional<std::string>> graphql_string(const nlohmann::json& object,
                                                        std::string_view key) {
  const auto* value = graphql_member(object, key);
  if (value == nullptr) {
    return std::optional<std::string>();
  }
  if (!value->is_string()) {
    return tl::unexpected(graphql_wrong_type(*value, key, "a string"));
  }
  return std::optional<std::string>(value->get<std::string>());
}

base::Result<std::optional<std::int64_t>> graphql_i64(const nlohmann::json& object,
                                                      std::string_view key) {
  const auto* value = graphql_member(object, key);
  if (value == nullptr) {
    return std::optional<std::int64_t>();
  }
  // The JSON library can hold a non-negative integer as unsigned 64-bit. One above
  // 9223372036854775807 would turn negative in the conversion below, so it is refused first.
  if (value->is_number_unsigned() &&
      value->get<std::uint64_t>() >
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return tl::unexpected(graphql_wrong_type(*value, key, "a 64-bit signed integer"));
  }
  // True for signed and unsigned integers alike; a number held as floating point, such as 1.0, is
  // refused.
  if (!value->is_number_integer()) {
    return tl::unexpected(graphql_wrong_type(*value, key, "an integer"));
  }
  return std::optional<std::int64_t>(value->get<std::int64_t>());
}

base::Result<const nlohmann::json*> graphql_object(const nlohmann::json& object,
                                                   std::string_view key) {
  const auto* value = graphql_member(object, key);
  if (value != nullptr && !value->is_object()) {
    return tl::unexpected(graphql_wrong_type(*value, key, "an object"));
  }
  // May be a successful result that holds nullptr, so callers test the result and then the
  // pointer.
  return value;
}

base::Result<const nlohmann::json*> graphql_array(const nlohmann::json& object,
                                                  std::string_view key) {
  const auto* value = graphql_member(object, key);
  if (value != nullptr && !value->is_array()) {
    return tl::unexpected(graphql_wrong_type(*value, key, "an array"));
  }
  return value;
}

}  // namespace vorn::server
