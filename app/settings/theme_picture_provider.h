#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "app/settings/config_watcher.h"
#include "ui/assets/asset_provider.h"

namespace vorn::settings {

// Serves the compiled-in files and, besides them, the background pictures that the loaded
// custom themes name (absolute, or relative to `themes_dir`). Only a path some theme names is
// read, and only a PNG or JPEG file is served: a theme cannot have any other file read.
class ThemePictureProvider final : public vuvodo::assets::AssetProvider {
 public:
  ThemePictureProvider(std::unique_ptr<vuvodo::assets::AssetProvider> embedded,
                       std::shared_ptr<SharedVornConfig> config, std::filesystem::path themes_dir);

  base::Result<std::string_view> get(std::string_view path) const override;

 private:
  bool is_theme_picture(std::string_view path) const;

  std::unique_ptr<vuvodo::assets::AssetProvider> embedded_;
  std::shared_ptr<SharedVornConfig> config_;
  std::filesystem::path themes_dir_;
  // The bytes must outlive the call; a picture is read once per path.
  mutable std::mutex pictures_mutex_;
  mutable std::map<std::string, std::string, std::less<>> pictures_;
};

}  // namespace vorn::settings
