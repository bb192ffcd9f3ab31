#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "base/error.h"
#include "ui/assets/asset_provider.h"
#include "ui/assets/bounded_map.h"
#include "ui/assets/image_type.h"
#include "ui/common/geometry.h"
#include "ui/scene/bitmap.h"

namespace vuvodo::assets {

// Decoded images and vector graphics, shared by the store and every presenter. Sources are
// decoded and bitmaps rendered once per key; the tables are bounded.
class Cache {
 public:
  // Without a provider and directories every lookup misses.
  Cache() = default;
  // Paths the provider does not know are read from files, but only inside `asset_directories`:
  // a relative path is taken under each of them in turn, an absolute one must lie inside one.
  Cache(std::unique_ptr<AssetProvider> provider,
        std::vector<std::filesystem::path> asset_directories);

  base::Result<SharedSvg> svg(const std::string& path, std::string_view bytes);
  base::Result<SharedBitmap> image(const std::string& path, Vector2I size, bool fit,
                                   bool keep_source_size);
  // The bytes of an asset: the provider's, else a file in the asset directories.
  base::Result<std::string> read(const std::string& path) const;

 private:
  base::Result<std::filesystem::path> file_for(const std::string& path) const;

  std::unique_ptr<AssetProvider> provider_;
  std::vector<std::filesystem::path> asset_directories_;
  // Lock order: bitmaps, then sources, then svgs.
  std::mutex bitmaps_mutex_;
  // Keyed by path, pixel size and fit: fitting and filling one picture give different bitmaps.
  BoundedMap<std::tuple<std::string, int32_t, int32_t, bool>, SharedBitmap> bitmaps_{1024,
                                                                                     256u << 20};
  std::mutex sources_mutex_;
  BoundedMap<std::string, std::shared_ptr<const ImageType>> sources_{64, 512u << 20};
  std::mutex svgs_mutex_;
  BoundedMap<std::string, SharedSvg> svgs_{512, 512};
};

}  // namespace vuvodo::assets
