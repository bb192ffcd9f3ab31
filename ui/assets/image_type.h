#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "base/error.h"
#include "ui/common/geometry.h"
#include "ui/scene/bitmap.h"

typedef struct _RsvgHandle RsvgHandle;

namespace vuvodo::assets {

// Decoded sources beyond these are refused: a picture of this size already fills several 8K
// displays, and the bound keeps a hostile file from exhausting memory.
inline constexpr int kMaxSourceSide = 16384;
inline constexpr std::size_t kMaxSourcePixels = 64u << 20;
inline constexpr std::size_t kMaxSourceBytes = 64u << 20;

// A parsed SVG document; shared and never changed once parsed.
class SvgTree {
 public:
  explicit SvgTree(RsvgHandle* handle);
  ~SvgTree();
  SvgTree(const SvgTree&) = delete;
  SvgTree& operator=(const SvgTree&) = delete;

  static base::Result<std::shared_ptr<const SvgTree>> parse(std::string_view bytes);
  // The document's own size in its user units.
  Vector2F intrinsic_size() const;
  RsvgHandle* handle() const { return handle_; }

 private:
  RsvgHandle* handle_;
};

using SharedSvg = std::shared_ptr<const SvgTree>;

class Cache;

// What the bytes of an asset turned out to be.
class ImageType {
 public:
  struct Svg {
    std::string path;
    SharedSvg tree;
  };
  enum class RasterFormat { Png, Jpeg };
  struct Raster {
    RasterFormat format;
    // Already RGBA8 at the source's own size; decoded once.
    SharedBitmap full_size;
  };
  struct Unrecognized {};

  explicit ImageType(std::variant<Svg, Raster, Unrecognized> kind) : kind_(std::move(kind)) {}

  static base::Result<std::shared_ptr<const ImageType>> from(const std::string& path, Cache& cache);
  // From bytes already read, as `from` does after reading.
  static base::Result<std::shared_ptr<const ImageType>> from_bytes(const std::string& path,
                                                                   std::string_view bytes,
                                                                   Cache& cache);

  base::Result<SharedBitmap> to_image(Vector2I size, bool fit, bool resize) const;

  const std::variant<Svg, Raster, Unrecognized>& kind() const { return kind_; }

 private:
  std::variant<Svg, Raster, Unrecognized> kind_;
};

}  // namespace vuvodo::assets
