#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace vuvodo {

// Hashes owned and borrowed strings alike, so lookups by string_view need no copy.
struct TransparentStringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept {
    return std::hash<std::string_view>{}(text);
  }
};

// A view's keymap context: the identifiers that hold for it (its ui name, state flags such as
// "IMEOpen") and keyed values. Compared by content.
struct Context {
  std::unordered_set<std::string, TransparentStringHash, std::equal_to<>> set;
  std::unordered_map<std::string, std::string, TransparentStringHash, std::equal_to<>> map;

  friend bool operator==(const Context&, const Context&) = default;
};

}  // namespace vuvodo
