#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace vorn::theme {

// A theme's background picture.
struct Image {
  // An embedded asset's path, or a file path absolute or relative to the themes directory.
  std::string path;
  // How strongly the picture shows, in percent.
  uint8_t opacity = 0;
  bool is_asset = false;

  // Where to load the picture from; the empty text when the joined path is not UTF-8.
  std::string load_path(const std::filesystem::path& themes_dir) const;

  friend bool operator==(const Image&, const Image&) = default;
};

}  // namespace vorn::theme
