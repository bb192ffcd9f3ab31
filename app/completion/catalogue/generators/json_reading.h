#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/completion/catalogue/generators/output_lines.h"
#include "base/error.h"
#include "base/strict_json.h"
#include "base/strict_json_list.h"

// Reading the JSON that programs print into the small records the post-processes use.
namespace vorn::completion::json_reading {

namespace json = base::strict_json;

using json::read_list;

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

// Each line of `output` read as one JSON text with `read`, in order; a line that does not read,
// an empty one included, goes to `on_bad_line(const base::Error&)` and is skipped.
template <typename Read, typename OnBadLine>
auto read_json_lines(std::string_view output, Read read, OnBadLine on_bad_line)
    -> std::vector<typename decltype(read(std::declval<const json::Value&>()))::value_type> {
  std::vector<typename decltype(read(std::declval<const json::Value&>()))::value_type> out;
  for (std::string_view line : split_at_newlines(output)) {
    auto item = json::read_text(line, read);
    if (item) {
      out.push_back(std::move(*item));
    } else {
      on_bad_line(item.error());
    }
  }
  return out;
}

// Any value at all.
inline base::Result<json::Value> read_any(const json::Value& value) { return value; }

// The debug form of a failed read for the log: what went wrong and where, without the text
// around it, which would quote the program's output.
std::string read_error_form(const base::Error& error);

}  // namespace vorn::completion::json_reading
