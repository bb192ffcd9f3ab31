/*
 * Draws a picture centred in the box that layout took. Building one from a URL settles the local
 * path and starts a download if nothing is there yet. Paint asks the asset cache for that path
 * each time and draws nothing while it reports an error.
 */
#include "ui/elements/image.h"

#include "ui/assets/url_file_name.h"
#include "ui/elements/image_failure_log.h"
#include "ui/elements/image_placement.h"
#include "ui/elements/paint_context.h"

namespace vuvodo {

Vector2F Image::layout(SizeConstraint constraint, LayoutContext& /*cx*/,
                       const AppContext& /*app*/) {
  return store_size(constraint.max);
}

std::optional<Image> Image::from_url(std::string_view url, const std::filesystem::path& directory,
                                     assets::Downloads& downloads) {
  auto name = assets::url_file_name(url);
  if (!name) return std::nullopt;
  auto path = directory / *name;
  std::error_code error;
  // With the error_code overload a failed check does not throw; it returns false, so the download
  // is started.
  if (!std::filesystem::exists(path, error)) downloads.fetch(std::string(url), path);
  return Image(path.string());
}

void Image::paint(Vector2F origin, PaintContext& cx, const AppContext& /*app*/) {
  Vector2F size = size_at_paint("Image element should have a size at time of paint");
  float scale = cx.scene().scale_factor();
  Vector2I pixels = device_pixel_size(size, scale);
  auto bitmap = cx.asset_cache().image(path_, pixels, fit_, keep_source_size_);
  if (!bitmap) {
    log_image_failure(bitmap.error());
    return;
  }
  // A kept source comes back at its own size, so the drawn size is worked out here: 100x50 in a
  // 40x40 box gives 40x20 with fit and 80x40 without.
  Vector2I drawn =
      keep_source_size_ ? scaled_source_size((*bitmap)->size, pixels, fit_) : (*bitmap)->size;
  record_origin(origin, cx);
  cx.scene().draw_image(centered_bounds(origin, size, drawn, scale), *bitmap, opacity_);
}

}  // namespace vuvodo
