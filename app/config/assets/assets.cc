#include "app/config/assets/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace vorn {
namespace {

struct EmbeddedAsset {
  std::string_view path;
  std::string_view bytes;
};

// Defines kEmbeddedAssets, sorted by path.
#include "app/config/assets/embedded_assets.inc"

}  // namespace

std::optional<std::string_view> Assets::get(std::string_view path) {
  std::string normalised(path);
  std::replace(normalised.begin(), normalised.end(), '\\', '/');
  auto found = std::lower_bound(
      std::begin(kEmbeddedAssets), std::end(kEmbeddedAssets), normalised,
      [](const EmbeddedAsset& asset, const std::string& key) { return asset.path < key; });
  if (found == std::end(kEmbeddedAssets) || found->path != normalised) {
    return std::nullopt;
  }
  return found->bytes;
}

base::Result<std::string_view> Assets::provide(std::string_view path) {
  if (auto bytes = get(path)) {
    return *bytes;
  }
  return base::make_error(fmt::format("no asset exists at path {}", path));
}

}  // namespace vorn
