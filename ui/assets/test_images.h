#pragma once

// Pictures made in memory for the asset tests.

#include <png.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/assets/asset_provider.h"

namespace vuvodo::assets::testing {

// A PNG of `width` × `height` whose left half is red and right half blue.
inline std::string png_bytes(int width, int height) {
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      bool left = x < width / 2;
      p[0] = left ? 255 : 0;
      p[2] = left ? 0 : 255;
      p[3] = 255;
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::string bytes(size, '\0');
  png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr);
  bytes.resize(size);
  return bytes;
}

inline constexpr const char* kSquareSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
    "<rect width='16' height='16' fill='#ffffff'/></svg>";

// Serves fixed bytes by path; anything else is a miss naming the path.
class MapProvider final : public AssetProvider {
 public:
  explicit MapProvider(std::map<std::string, std::string, std::less<>> files)
      : files_(std::move(files)) {}
  base::Result<std::string_view> get(std::string_view path) const override {
    auto it = files_.find(path);
    if (it == files_.end()) return base::make_error("Asset not found: " + std::string(path));
    return std::string_view(it->second);
  }

 private:
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace vuvodo::assets::testing
