/*
 * Turns an asset path into a bitmap and remembers the outcome in bounded tables. A request tries
 * the finished bitmaps first, then a picture already drawn at the asked size, and only then reads
 * and decodes the source itself. Bytes come from the provider or, after a miss there, from the
 * asset directories. The bitmap lock is held for the whole of a request, so requests for images
 * run one at a time.
 */
#include "ui/assets/cache.h"

#include <system_error>

#include "base/read_file.h"
#include "ui/assets/drawn_svg_path.h"

namespace vuvodo::assets {
namespace {

std::size_t bitmap_cost(const Bitmap& bitmap) { return bitmap.rgba.size(); }

// A raster is charged its decoded bytes, so 100x50 pixels cost 20000. Other sources count as 1,
// which leaves them bounded by the number of entries.
std::size_t source_cost(const ImageType& source) {
  if (const auto* raster = std::get_if<ImageType::Raster>(&source.kind())) {
    return bitmap_cost(*raster->full_size);
  }
  return 1;
}

// True when `path`, already normal, lies inside `directory` (also normal).
bool is_inside(const std::filesystem::path& path, const std::filesystem::path& directory) {
  // For /a/x against /a/b this gives "../x", whose first part rules it out. The directory itself
  // gives "." and passes; `file_for` then drops it because it is not a regular file.
  auto relative = path.lexically_relative(directory);
  return !relative.empty() && *relative.begin() != ".." && !relative.is_absolute();
}

// The provider's picture of the SVG at `path` drawn at `size` during the build, or null.
SharedBitmap drawn_svg(const AssetProvider* provider, const std::string& path, Vector2I size,
                       Cache& cache) {
  if (provider == nullptr) return nullptr;
  const std::string drawn_path = drawn_svg_path(path, size);
  auto bytes = provider->get(drawn_path);
  if (!bytes) return nullptr;
  auto drawn = ImageType::from_bytes(drawn_path, *bytes, cache);
  if (!drawn) return nullptr;
  const auto* raster = std::get_if<ImageType::Raster>(&(*drawn)->kind());
  return raster != nullptr ? raster->full_size : nullptr;
}

}  // namespace

Cache::Cache(std::unique_ptr<AssetProvider> provider,
             std::vector<std::filesystem::path> asset_directories)
    : provider_(std::move(provider)), asset_directories_(std::move(asset_directories)) {}

base::Result<SharedSvg> Cache::svg(const std::string& path, std::string_view bytes) {
  std::lock_guard lock(svgs_mutex_);
  // The path alone is the key, so a hit returns the stored tree without looking at `bytes`.
  if (const auto* tree = svgs_.find(path)) return *tree;
  auto tree = SvgTree::parse(bytes);
  if (tree) svgs_.insert(path, *tree, 1);
  return tree;
}

base::Result<std::filesystem::path> Cache::file_for(const std::string& path) const {
  std::filesystem::path asked(path);
  for (const auto& directory : asset_directories_) {
    std::error_code error;
    auto root = std::filesystem::weakly_canonical(directory, error);
    if (error) continue;
    // A path whose tail does not exist still gets a canonical form here, so a missing file is
    // turned away by the regular-file test below.
    auto candidate =
        std::filesystem::weakly_canonical(asked.is_absolute() ? asked : root / asked, error);
    // Canonical forms resolve "..", and symbolic links that lead out of the directory.
    if (error || !is_inside(candidate, root)) continue;
    if (std::filesystem::is_regular_file(candidate, error)) return candidate;
  }
  return base::make_error("No asset or file found for " + path);
}

base::Result<std::string> Cache::read(const std::string& path) const {
  std::string miss = "No asset provider";
  if (provider_) {
    auto bytes = provider_->get(path);
    if (bytes) return std::string(*bytes);
    miss = bytes.error().to_string();
  }
  auto file = file_for(path);
  if (!file) return tl::unexpected(base::Error(miss).context(file.error().to_string()));
  return base::read_file(*file, kMaxSourceBytes);
}

base::Result<SharedBitmap> Cache::image(const std::string& path, Vector2I size, bool fit,
                                        bool keep_source_size) {
  std::lock_guard bitmaps_lock(bitmaps_mutex_);
  auto key = std::make_tuple(path, size.x, size.y, fit);
  if (const auto* bitmap = bitmaps_.find(key)) return *bitmap;
  // An SVG draws at the asked size whether it fits or fills, so its picture drawn during the
  // build at that size stands in for it, and librsvg is not loaded.
  if (SharedBitmap drawn = drawn_svg(provider_.get(), path, size, *this)) {
    if (!keep_source_size) bitmaps_.insert(key, drawn, bitmap_cost(*drawn));
    return drawn;
  }
  std::shared_ptr<const ImageType> source;
  {
    // Decoding an SVG under this lock calls back into `svg`, which takes the svgs lock last, as
    // the lock order asks.
    std::lock_guard sources_lock(sources_mutex_);
    if (const auto* stored = sources_.find(path)) {
      source = *stored;
    } else {
      auto decoded = ImageType::from(path, *this);
      if (!decoded) return tl::unexpected(std::move(decoded.error()));
      source = *decoded;
      // On this path one table keeps the result: the source when its own size is wanted, otherwise
      // the bitmap made for the request.
      if (keep_source_size) sources_.insert(path, source, source_cost(*source));
    }
  }
  auto bitmap = source->to_image(size, fit, !keep_source_size);
  if (bitmap && !keep_source_size) bitmaps_.insert(key, *bitmap, bitmap_cost(**bitmap));
  return bitmap;
}

}  // namespace vuvodo::assets
