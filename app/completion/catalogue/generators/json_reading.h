#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/strict_json.h"

// Reading the JSON that programs print into the small records the post-processes use.
namespace vorn::completion::json_reading {

namespace json = base::strict_json;

// Every element read with `read`; the first element that fails fails the list.
template <typename Read>
auto read_list(const json::Value& value, Read read)
    -> base::Result<std::vector<typename decltype(read(value))::value_type>> {
  using T = typename decltype(read(value))::value_type;
  const auto* array = std::get_if<json::Value::Array>(&value.data());
  if (array == nullptr) {
    return base::make_error("invalid type: " + std::string(value.kind()) + ", expected a sequence");
  }
  std::vector<T> out;
  out.reserve(array->size());
  for (const json::Value& element : *array) {
    auto item = read(element);
    if (!item) return tl::unexpected(std::move(item.error()));
    out.push_back(std::move(*item));
  }
  return out;
}

// An object's members in order, each value read with `read`; a key given twice fails.
template <typename Read>
auto read_map(const json::Value& value, Read read) -> base::Result<
    std::vector<std::pair<std::string, typename decltype(read(value))::value_type>>> {
  using T = typename decltype(read(value))::value_type;
  const json::Value::Object* members = value.object();
  if (members == nullptr) {
    return base::make_error("invalid type: " + std::string(value.kind()) + ", expected a map");
  }
  std::vector<std::pair<std::string, T>> out;
  for (const json::Value::Member& member : *members) {
    for (const auto& [key, unused] : out) {
      if (key == member.key) return base::make_error("duplicate field `" + key + "`");
    }
    auto item = read(member.value);
    if (!item) return tl::unexpected(std::move(item.error()));
    out.emplace_back(member.key, std::move(*item));
  }
  return out;
}

// Any value at all.
inline base::Result<json::Value> read_any(const json::Value& value) { return value; }

// The debug form of a failed read for the log: what went wrong and where, without the text
// around it, which would quote the program's output.
std::string read_error_form(const base::Error& error);

}  // namespace vorn::completion::json_reading
