/*
 * Writes and reads bitmaps as PNG files through libpng's simplified API, where one png_image
 * struct carries size, format and error message. Failures come back as errors holding the path and
 * libpng's message.
 */
#include "ui/platform/linux/renderer/png_file.h"

#include <png.h>

#include <cstring>

namespace vuvodo::linux_platform {

base::Result<void> write_png(const std::filesystem::path& path, const Bitmap& bitmap) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(bitmap.size.x);
  image.height = static_cast<png_uint_32>(bitmap.size.y);
  image.format = PNG_FORMAT_RGBA;
  // The row stride of 0 tells libpng that rows are packed without gaps, so rgba must hold width *
  // height * 4 bytes.
  if (!png_image_write_to_file(&image, path.c_str(), 0, bitmap.rgba.data(), 0, nullptr)) {
    return base::make_error("cannot write " + path.string() + ": " + image.message);
  }
  return {};
}

base::Result<Bitmap> read_png(const std::filesystem::path& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    return base::make_error("cannot read " + path.string() + ": " + image.message);
  }
  // The format is set between the two read calls: begin fills in the file's own, and finish
  // converts to the one found here. PNG_IMAGE_SIZE depends on it too, so the buffer is sized
  // afterwards.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap{{static_cast<int32_t>(image.width), static_cast<int32_t>(image.height)},
                std::vector<uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, bitmap.rgba.data(), 0, nullptr)) {
    std::string message = image.message;
    png_image_free(&image);
    return base::make_error("cannot decode " + path.string() + ": " + message);
  }
  return bitmap;
}

}  // namespace vuvodo::linux_platform
