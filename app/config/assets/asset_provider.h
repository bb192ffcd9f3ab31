#pragma once

#include "app/config/assets/assets.h"
#include "ui/assets/asset_provider.h"

namespace vorn {

// Serves the compiled-in files to the framework's picture loading.
class EmbeddedAssetProvider final : public vuvodo::assets::AssetProvider {
 public:
  base::Result<std::string_view> get(std::string_view path) const override {
    return Assets::provide(path);
  }
};

}  // namespace vorn
