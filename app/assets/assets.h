#pragma once

#include <optional>
#include <string_view>

namespace vorn {

// The files compiled into the program (from assets/), looked up by their relative path.
class Assets {
 public:
  // The bytes of the asset at `path` ("/"-separated; a backslash counts as "/"), or nothing.
  // The bytes live as long as the program.
  static std::optional<std::string_view> get(std::string_view path);
};

}  // namespace vorn
