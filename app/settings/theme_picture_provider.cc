/*
 * Answers a request from the embedded assets first, then from picture files on disk that a loaded
 * theme names. A disk request passes the theme check, the cache lookup and the file checks in that
 * order, and its bytes are kept once they pass. The config's shared lock ends with the theme
 * check, before the pictures mutex is taken.
 */
#include "app/settings/theme_picture_provider.h"

#include <shared_mutex>
#include <system_error>
#include <utility>

#include "base/read_file.h"
#include "ui/assets/image_type.h"

namespace vorn::settings {
namespace {

// Each theme names one picture; past this many a picture is refused rather than kept.
constexpr std::size_t kMaxThemePicturesKept = 64;

bool is_png_or_jpeg(std::string_view bytes) {
  return bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.starts_with("\xFF\xD8\xFF");
}

}  // namespace

ThemePictureProvider::ThemePictureProvider(std::unique_ptr<vuvodo::assets::AssetProvider> embedded,
                                           std::shared_ptr<SharedVornConfig> config,
                                           std::filesystem::path themes_dir)
    : embedded_(std::move(embedded)),
      config_(std::move(config)),
      themes_dir_(std::move(themes_dir)) {}

bool ThemePictureProvider::is_theme_picture(std::string_view path) const {
  std::shared_lock lock(config_->mutex);
  for (const auto& [kind, theme] : config_->config.theme_config.entries()) {
    if (theme.background_image && !theme.background_image->is_asset &&
        theme.background_image->load_path(themes_dir_) == path) {
      return true;
    }
  }
  return false;
}

base::Result<std::string_view> ThemePictureProvider::get(std::string_view path) const {
  auto embedded = embedded_->get(path);
  // The theme check comes ahead of the cache, so a picture already kept is refused again once no
  // theme names it. The caller then gets the embedded provider's own error.
  if (embedded || path.empty() || !is_theme_picture(path)) return embedded;
  std::lock_guard lock(pictures_mutex_);
  if (auto kept = pictures_.find(path); kept != pictures_.end())
    return std::string_view(kept->second);
  const std::string named(path);
  // With an error code, a missing file gives false here instead of an exception.
  std::error_code error;
  // Not a pipe or a device: reading one could block the window.
  if (!std::filesystem::is_regular_file(named, error)) {
    return base::make_error("The theme picture " + named + " is not a file that can be read");
  }
  auto bytes = base::read_file(named, vuvodo::assets::kMaxSourceBytes);
  if (!bytes)
    return base::make_error("The theme picture cannot be read: " + bytes.error().to_string());
  if (!is_png_or_jpeg(*bytes)) {
    return base::make_error("The theme picture " + named + " is not a PNG or JPEG file");
  }
  if (pictures_.size() >= kMaxThemePicturesKept) {
    return base::make_error("Too many theme pictures to keep " + named);
  }
  // The view points into the map's own string. Map nodes stay put when others are added and
  // nothing here erases them, so earlier views last as long as the provider.
  return std::string_view(pictures_.emplace(named, std::move(*bytes)).first->second);
}

}  // namespace vorn::settings
