// Draws SVG icons that the program embeds at the pixel sizes its windows ask for them, and
// writes each as a PNG under the given directory at the asset path where the program looks for
// it. They are drawn through the program's own asset cache, so each is exactly the picture the
// program would draw from the SVG, and an idle window need not load librsvg to show them.
//
// usage: svg_icons ASSETS_DIR OUTPUT_DIR svg/icon.svg=WIDTHxHEIGHT...

#include <png.h>

#include <cstdio>
#include <filesystem>
#include <optional>

#include "ui/assets/cache.h"
#include "ui/assets/drawn_svg_path.h"

namespace {

bool write_png(const std::filesystem::path& path, const vuvodo::Bitmap& bitmap) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.size.x);
  image.height = static_cast<png_uint_32>(bitmap.size.y);
  image.format = PNG_FORMAT_RGBA;
  return png_image_write_to_file(&image, path.c_str(), 0, bitmap.rgba.data(), 0, nullptr) != 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: svg_icons ASSETS_DIR OUTPUT_DIR svg/icon.svg=WIDTHxHEIGHT...\n");
    return 2;
  }
  const std::filesystem::path output = argv[2];
  vuvodo::assets::Cache cache(nullptr, {argv[1]});
  for (int i = 3; i < argc; ++i) {
    const std::optional<vuvodo::assets::DrawnSvg> request =
        vuvodo::assets::parse_drawn_svg(argv[i]);
    if (!request) {
      std::fprintf(stderr, "svg_icons: not PATH=WIDTHxHEIGHT: %s\n", argv[i]);
      return 2;
    }
    auto bitmap = cache.image(request->svg_path, request->size, /*fit=*/true,
                              /*keep_source_size=*/false);
    if (!bitmap) {
      std::fprintf(stderr, "svg_icons: %s\n", bitmap.error().to_string().c_str());
      return 1;
    }
    const auto file = output / vuvodo::assets::drawn_svg_path(request->svg_path, request->size);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    if (error || !write_png(file, **bitmap)) {
      std::fprintf(stderr, "svg_icons: cannot write %s\n", file.c_str());
      return 1;
    }
  }
  return 0;
}
