#pragma once

#include <optional>
#include <string_view>

#include "base/error.h"

namespace vorn {

// The files compiled into the program (from assets/ and the pictures drawn at build time),
// looked up by their relative path.
class Assets {
 public:
  // The bytes of the asset at `path` ("/"-separated; a backslash counts as "/"), or nothing.
  // The bytes live as long as the program.
  static std::optional<std::string_view> get(std::string_view path);

  // The same lookup for the interface's picture loading, where a miss is an error that names
  // the path exactly as it was asked for.
  static base::Result<std::string_view> provide(std::string_view path);

  // Hands the asset's pages back to the system; its bytes stay readable. An asset's bytes are
  // read-only pages of the program's file, which come back from the file when next read: for an
  // asset that was read through once to learn what it holds, of which later reads touch little.
  static void release_pages(std::string_view path);
};

}  // namespace vorn
