#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace vuvodo {

// A view's keymap context: the identifiers that hold for it and its keyed values.
struct Context {
  std::unordered_set<std::string> set;
  std::unordered_map<std::string, std::string> map;

  friend bool operator==(const Context&, const Context&) = default;
};

}  // namespace vuvodo
