#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "base/error.h"

namespace vorn::server {

// Readers of the members of a GraphQL answer's data. Missing and null read alike (nullptr or
// nullopt); a member of another type is a decoding error.
const nlohmann::json* graphql_member(const nlohmann::json& object, std::string_view key);
base::Result<std::optional<bool>> graphql_bool(const nlohmann::json& object, std::string_view key);
base::Result<std::optional<std::string>> graphql_string(const nlohmann::json& object,
                                                        std::string_view key);
base::Result<std::optional<std::int64_t>> graphql_i64(const nlohmann::json& object,
                                                      std::string_view key);
// The member as an object or an array, when present.
base::Result<const nlohmann::json*> graphql_object(const nlohmann::json& object,
                                                   std::string_view key);
base::Result<const nlohmann::json*> graphql_array(const nlohmann::json& object,
                                                  std::string_view key);

}  // namespace vorn::server
