/*
 * Resolves a background picture's path, leaving assets and absolute paths as they are.
 */
#include "app/settings/theme/image.h"

#include "base/utf8.h"

namespace vorn::theme {

std::string Image::load_path(const std::filesystem::path& themes_dir) const {
  // front() needs a non-empty text, so emptiness is tested first.
  if ((!path.empty() && path.front() == '/') || is_asset) {
    return path;
  }
  std::string joined = (themes_dir / path).string();
  return base::is_valid_utf8(joined) ? joined : std::string();
}

}  // namespace vorn::theme
