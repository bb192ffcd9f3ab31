/*
 * Recognizes a picture by its first bytes and turns it into straight RGBA pixels. PNG and JPEG are
 * decoded in full at once, while an SVG stays a parsed tree that is drawn anew for each request.
 * `ImageType::from` reads the bytes through the cache, `from_bytes` picks the decoder, and
 * `to_image` then resamples, draws or hands out the full-size bitmap. Sizes are checked before
 * pixel memory is set aside, both for sources and for results.
 */
#include "ui/assets/image_type.h"

#include <fmt/format.h>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <limits>

#include "ui/assets/cache.h"
#include "ui/assets/svg_library.h"

namespace vuvodo::assets {
namespace {

// Takes 64-bit sides so that an unsigned 32-bit size from a file cannot turn negative. The product
// is formed only after both sides have passed their own limits.
bool pixel_count_allowed(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxSourceSide && height <= kMaxSourceSide &&
         static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= kMaxSourcePixels;
}

// Going through uint8_t keeps bytes above 127 from being sign-extended. The caller must make sure
// that four bytes exist from `at` on.
uint32_t big_endian_at(std::string_view bytes, size_t at) {
  auto byte = [&](size_t i) { return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

base::Result<SharedBitmap> decode_png(std::string_view bytes) {
  // The size in the header chunk, which must come first, is checked before any decoding.
  if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR") {
    // An 8-byte signature, a 4-byte length and the 4-byte type put the width at 16 and the height
    // at 20, so 24 bytes hold both.
    uint32_t width = big_endian_at(bytes, 16);
    uint32_t height = big_endian_at(bytes, 20);
    if (!pixel_count_allowed(width, height)) {
      return base::make_error(fmt::format("Image of {}x{} pixels is too large", width, height));
    }
  }
  png_image image;
  // libpng's simplified interface expects a zeroed structure with its version filled in.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    return base::make_error(fmt::format("Format error decoding Png: {}", image.message));
  }
  // Repeats the check on libpng's own numbers, since the one above is skipped when the header is
  // not where it was looked for. From here on, leaving without finishing the read must free the
  // image.
  if (!pixel_count_allowed(image.width, image.height)) {
    png_image_free(&image);
    return base::make_error(
        fmt::format("Image of {}x{} pixels is too large", image.width, image.height));
  }
  // Must be set before the buffer is sized, because PNG_IMAGE_SIZE depends on the format. It also
  // has libpng convert palette, grey and 16-bit pictures to four 8-bit channels.
  image.format = PNG_FORMAT_RGBA;
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->size = {static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)};
  bitmap->rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bitmap->rgba.data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    return base::make_error("Format error decoding Png: " + message);
  }
  return bitmap;
}

// `base` has to stay the first member: libjpeg holds a pointer to it, and `jpeg_fail` casts that
// back to the whole structure.
struct JpegErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Stands in for libjpeg's default handler, which ends the process. The message is formatted before
// the jump, while the details are still in `info`.
[[noreturn]] void jpeg_fail(j_common_ptr info) {
  auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
  info->err->format_message(info, manager->message);
  std::longjmp(manager->jump, 1);
}

// Kept free of C++ objects with destructors, since a decoding error jumps out of it.
bool decode_jpeg_into(std::string_view bytes, JpegErrorManager& errors,
                      jpeg_decompress_struct& info, std::vector<uint8_t>& rgba, Vector2I& size,
                      bool& too_large) {
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = jpeg_fail;
  // Warnings about damaged data would otherwise go to standard error.
  errors.base.output_message = [](j_common_ptr) {};
  // Returns 0 when first called and 1 when `jpeg_fail` jumps back, so it must come before the
  // first libjpeg call that can fail. What the caller needs afterwards lives in the caller's frame
  // and is passed by reference.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&info, TRUE);
  if (!pixel_count_allowed(info.image_width, info.image_height)) {
    too_large = true;
    size = {static_cast<int32_t>(info.image_width), static_cast<int32_t>(info.image_height)};
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Must come after the header is read, which sets the default colour space, and before
  // decompression starts. This libjpeg-turbo format yields four bytes per pixel, matching the
  // buffer below.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  size = {static_cast<int32_t>(info.output_width), static_cast<int32_t>(info.output_height)};
  rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
  while (info.output_scanline < info.output_height) {
    // jpeg_read_scanlines advances output_scanline, so the target row is worked out afresh on each
    // pass.
    JSAMPROW row = rgba.data() + static_cast<size_t>(info.output_scanline) * size.x * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

base::Result<SharedBitmap> decode_jpeg(std::string_view bytes) {
  JpegErrorManager errors{};
  jpeg_decompress_struct info{};
  auto bitmap = std::make_shared<Bitmap>();
  bool too_large = false;
  if (!decode_jpeg_into(bytes, errors, info, bitmap->rgba, bitmap->size, too_large)) {
    if (too_large) {
      return base::make_error(
          fmt::format("Image of {}x{} pixels is too large", bitmap->size.x, bitmap->size.y));
    }
    return base::make_error(fmt::format("Format error decoding Jpeg: {}", errors.message));
  }
  return bitmap;
}

bool starts_with(std::string_view bytes, std::string_view magic) {
  // substr stops at the end of the data, so input shorter than `magic` compares unequal and is not
  // read past its end.
  return bytes.substr(0, magic.size()) == magic;
}

// Nearest-neighbour resampling to fit inside `size` or to fill it and crop the overflow, both
// keeping the aspect ratio.
SharedBitmap resample(const Bitmap& source, Vector2I size, bool fit) {
  double sx = static_cast<double>(size.x) / source.size.x;
  double sy = static_cast<double>(size.y) / source.size.y;
  double scale = fit ? std::min(sx, sy) : std::max(sx, sy);
  // A thin picture never shrinks to nothing: fitting 1000x1 into 10x10 scales by 0.01, which
  // rounds the height to 0, and the bound makes it 1.
  auto scaled = [&](int side) { return std::max<int64_t>(1, std::llround(side * scale)); };
  int64_t scaled_w = scaled(source.size.x);
  int64_t scaled_h = scaled(source.size.y);
  int64_t out_w = fit ? scaled_w : std::min<int64_t>(scaled_w, size.x);
  int64_t out_h = fit ? scaled_h : std::min<int64_t>(scaled_h, size.y);
  // Half of the overflow is cut from each side. Filling 40x40 from 100x50 scales to 80x40, so
  // crop_x is 20 and crop_y is 0; when fitting, both are 0.
  int64_t crop_x = (scaled_w - out_w) / 2;
  int64_t crop_y = (scaled_h - out_h) / 2;
  auto result = std::make_shared<Bitmap>();
  result->size = {static_cast<int32_t>(out_w), static_cast<int32_t>(out_h)};
  result->rgba.resize(static_cast<size_t>(out_w) * out_h * 4);
  auto source_index = [](int64_t target, int64_t scaled_side, int source_side) {
    // Samples at the middle of the target pixel: column 20 of 80 over a source 100 wide gives 20.5
    // * 100 / 80 = 25.625, so column 25.
    auto index = static_cast<int64_t>((target + 0.5) * source_side / scaled_side);
    return std::clamp<int64_t>(index, 0, source_side - 1);
  };
  for (int64_t y = 0; y < out_h; ++y) {
    int64_t from_y = source_index(y + crop_y, scaled_h, source.size.y);
    for (int64_t x = 0; x < out_w; ++x) {
      int64_t from_x = source_index(x + crop_x, scaled_w, source.size.x);
      std::memcpy(&result->rgba[(y * out_w + x) * 4],
                  &source.rgba[(from_y * source.size.x + from_x) * 4], 4);
    }
  }
  return result;
}

std::string size_text(Vector2I size) { return fmt::format("[{}, {}]", size.x, size.y); }

// The bitmap has exactly the asked size. The drawing keeps its own proportions, starts at the top
// left, and leaves the rest transparent.
base::Result<SharedBitmap> render_svg(const ImageType::Svg& svg, Vector2I size) {
  if (size.x <= 0 || size.y <= 0 || !pixel_count_allowed(size.x, size.y)) {
    return base::make_error("Could not could create pixmap for bounds " + size_text(size));
  }
  // A tree is parsed only once the library has loaded.
  const SvgLibrary& library = *svg_library();
  cairo_surface_t* surface = library.image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
  if (library.surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    library.surface_destroy(surface);
    return base::make_error("Could not could create pixmap for bounds " + size_text(size));
  }
  Vector2F own = svg.tree->intrinsic_size();
  double width = size.x, height = size.y;
  // A box wider in proportion than the picture limits the height, otherwise the width. A 1x1
  // picture in a 20x10 box gets a 10x10 viewport.
  if (static_cast<double>(size.x) / size.y > own.x / own.y) {
    width = own.x * size.y / own.y;
  } else {
    height = own.y * size.x / own.x;
  }
  cairo_t* cr = library.create(surface);
  RsvgRectangle viewport{0, 0, width, height};
  GError* error = nullptr;
  bool rendered = library.handle_render_document(svg.tree->handle(), cr, &viewport, &error);
  if (error != nullptr) g_error_free(error);
  library.destroy(cr);
  // Cairo may still hold drawing back, so it is flushed before the pixels are read directly.
  library.surface_flush(surface);
  if (!rendered) {
    library.surface_destroy(surface);
    return base::make_error("could not render image for svg at " + svg.path +
                            "; possible that bounds are too large: " + size_text(size));
  }
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->size = size;
  bitmap->rgba.resize(static_cast<size_t>(size.x) * size.y * 4);
  const unsigned char* data = library.image_surface_get_data(surface);
  // Rows may be padded, so each one is found by the stride and not by the width. The data belongs
  // to the surface, which is therefore destroyed only after the copy.
  int stride = library.image_surface_get_stride(surface);
  for (int y = 0; y < size.y; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < size.x; ++x) {
      // Cairo keeps premultiplied native-endian ARGB; bitmaps are straight RGBA.
      uint32_t pixel = row[x];
      uint32_t a = pixel >> 24;
      uint8_t* out = &bitmap->rgba[(static_cast<size_t>(y) * size.x + x) * 4];
      // Divides the alpha back out, rounding to nearest: a stored 64 at alpha 128 gives (64 * 255
      // + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero.
      auto straight = [a](uint32_t c) {
        return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (c * 255 + a / 2) / a));
      };
      out[0] = straight((pixel >> 16) & 0xFF);
      out[1] = straight((pixel >> 8) & 0xFF);
      out[2] = straight(pixel & 0xFF);
      out[3] = static_cast<uint8_t>(a);
    }
  }
  library.surface_destroy(surface);
  return bitmap;
}

}  // namespace

// Takes over the caller's reference to the handle, which the destructor gives back.
SvgTree::SvgTree(RsvgHandle* handle) : handle_(handle) {}
SvgTree::~SvgTree() { g_object_unref(handle_); }

base::Result<SharedSvg> SvgTree::parse(std::string_view bytes) {
  const base::Result<SvgLibrary>& library = svg_library();
  // The library is loaded on demand, and failing to load it is reported as an error of this SVG.
  if (!library) return tl::unexpected(base::Error(library.error()).context("cannot read SVG"));
  GError* error = nullptr;
  RsvgHandle* handle = library->handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()),
                                                     bytes.size(), &error);
  if (handle == nullptr) {
    std::string message = error != nullptr ? error->message : "unknown error";
    if (error != nullptr) g_error_free(error);
    return base::make_error("SVG data is malformed: " + message);
  }
  return std::make_shared<const SvgTree>(handle);
}

// Tries the size in pixels, then the viewBox, then a plain square. An SVG sized in percent with a
// viewBox of 24 by 12 gives 24x12; `render_svg` divides by these sides, so zero ones are passed
// over.
Vector2F SvgTree::intrinsic_size() const {
  // A tree is parsed only once the library has loaded.
  const SvgLibrary& library = *svg_library();
  gdouble width = 0, height = 0;
  if (library.handle_get_intrinsic_size_in_pixels(handle_, &width, &height) && width > 0 &&
      height > 0) {
    return {static_cast<float>(width), static_cast<float>(height)};
  }
  gboolean has_width, has_height, has_viewbox;
  RsvgLength w, h;
  RsvgRectangle viewbox;
  library.handle_get_intrinsic_dimensions(handle_, &has_width, &w, &has_height, &h, &has_viewbox,
                                          &viewbox);
  // `viewbox` is filled in only when the flag says so, hence the order of the tests.
  if (has_viewbox && viewbox.width > 0 && viewbox.height > 0) {
    return {static_cast<float>(viewbox.width), static_cast<float>(viewbox.height)};
  }
  return {1, 1};
}

base::Result<std::shared_ptr<const ImageType>> ImageType::from(const std::string& path,
                                                               Cache& cache) {
  auto bytes = cache.read(path);
  if (!bytes) return tl::unexpected(std::move(bytes.error()));
  // `bytes` ends with this function, so nothing built from it may keep a view into it.
  return from_bytes(path, *bytes, cache);
}

// The content decides and the path's extension does not; for an SVG the path serves as the cache
// key and in error texts. The SVG branch takes the cache's svgs lock, so a caller must not hold it
// already.
base::Result<std::shared_ptr<const ImageType>> ImageType::from_bytes(const std::string& path,
                                                                     std::string_view bytes,
                                                                     Cache& cache) {
  if (!bytes.empty() && bytes[0] == '<') {
    auto tree = cache.svg(path, bytes);
    if (!tree) return tl::unexpected(std::move(tree.error()));
    return std::make_shared<const ImageType>(Svg{path, *tree});
  }
  if (starts_with(bytes, "\x89PNG\r\n\x1a\n")) {
    auto bitmap = decode_png(bytes);
    if (!bitmap) return tl::unexpected(std::move(bitmap.error()));
    return std::make_shared<const ImageType>(Raster{RasterFormat::Png, *bitmap});
  }
  if (starts_with(bytes, "\xFF\xD8\xFF")) {
    auto bitmap = decode_jpeg(bytes);
    if (!bitmap) return tl::unexpected(std::move(bitmap.error()));
    return std::make_shared<const ImageType>(Raster{RasterFormat::Jpeg, *bitmap});
  }
  // Unknown data is not an error yet: the source is created, and `to_image` reports the failure.
  return std::make_shared<const ImageType>(Unrecognized{});
}

// `fit` and `resize` matter only to rasters, as an SVG is drawn at `size` either way. Without
// `resize` a raster ignores `size` and shares its full-size bitmap instead of copying it.
base::Result<SharedBitmap> ImageType::to_image(Vector2I size, bool fit, bool resize) const {
  if (std::holds_alternative<Unrecognized>(kind_)) {
    return base::make_error("Unrecognized image format.");
  }
  if (const auto* svg = std::get_if<Svg>(&kind_)) return render_svg(*svg, size);
  const auto& raster = std::get<Raster>(kind_);
  if (!resize) return raster.full_size;
  // `resample` relies on this check for positive sides and a bounded result.
  if (!pixel_count_allowed(size.x, size.y)) {
    return base::make_error("Could not resize image to bounds " + size_text(size));
  }
  return resample(*raster.full_size, size, fit);
}

}  // namespace vuvodo::assets
