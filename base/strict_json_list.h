#pragma once

#include <fmt/format.h>

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/error.h"
#include "base/strict_json.h"

namespace base::strict_json {

// An array whose elements each read with `read`, in order; the first element that fails fails
// the list.
template <typename Read>
auto read_list(const Value& value, Read read)
    -> Result<std::vector<typename decltype(read(value))::value_type>> {
  const auto* array = std::get_if<Value::Array>(&value.data());
  if (array == nullptr) {
    return make_error(fmt::format("invalid type: {}, expected a sequence", value.kind()));
  }
  std::vector<typename decltype(read(value))::value_type> out;
  out.reserve(array->size());
  for (const Value& element : *array) {
    auto item = read(element);
    if (!item) return tl::unexpected(std::move(item.error()));
    out.push_back(std::move(*item));
  }
  return out;
}

}  // namespace base::strict_json
