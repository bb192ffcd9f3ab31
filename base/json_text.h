#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace base {

// The JSON text of `value`. Strings that are not valid UTF-8 (paths, output, outside input) have
// their invalid bytes replaced by U+FFFD: nlohmann's plain dump throws on them.
template <typename Json>
std::string json_text(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace base
