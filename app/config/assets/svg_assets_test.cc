/*
 * Parses embedded SVG icons with librsvg and renders each into its own 64 by 64 cairo surface,
 * then counts the pixels that are not fully transparent. It reads the bytes straight from the
 * embedded files, without the image cache, so a failure points at the icon itself.
 */
#include <librsvg/rsvg.h>

#include <gtest/gtest.h>

#include "app/config/assets/assets.h"

namespace vorn {
namespace {

// Every icon parses and paints something inside its own box.
TEST(SvgAssetsTest, EveryIconDraws) {
  const char* icons[] = {
      "add", "bell", "bookmark", "bookmark_filled", "check-filled-circle", "check-skinny",
      "check-thick", "chevron-down", "chevron-left-skinny", "chevron-up-skinny", "chevron-up",
      "chevrons-up", "close", "color-logo-with-dark-title", "color-logo-with-light-title",
      "completion-argument", "completion-file", "completion-flag", "completion-folder",
      "completion-gitbranch", "completion-subcommand", "copy", "dashed-rectangle", "discord-logo",
      "dropdown-triangle", "ellipse", "feedback", "find", "floppy-disk", "gitbook-logo",
      "history", "horizontal-overflow", "info", "key", "logo-with-color",
      "monochrome-logo-with-title", "no_color_ellipse", "overflow", "play-white",
      "resource-center", "shadow", "shirt", "sparkle", "theme", "upper-left-triangle", "warning"};
  for (const char* icon : icons) {
    const std::string path = std::string("svg/") + icon + ".svg";
    auto bytes = Assets::get(path);
    ASSERT_TRUE(bytes) << path;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(bytes->data()), bytes->size(), &error);
    ASSERT_NE(handle, nullptr) << path << ": " << (error ? error->message : "");
    gdouble width = 0, height = 0;
    // Only the result matters: it is false when the SVG's size cannot be turned into pixels, as
    // with percentages.
    ASSERT_TRUE(rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) << path;
    // A new image surface starts fully transparent, so any alpha counted later was painted by the
    // icon.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, 64, 64};
    EXPECT_TRUE(rsvg_handle_render_document(handle, cr, &viewport, &error)) << path;
    // Cairo requires a flush before the pixels are read directly, or pending drawing might be
    // missed.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    int painted = 0;
    for (int y = 0; y < 64; ++y) {
      // Each pixel is a 32-bit word with alpha in its top byte, which is byte 3 on a little-endian
      // machine. With a stride of 256, pixel (2, 1) has its alpha at 256 + 8 + 3 = 267.
      for (int x = 0; x < 64; ++x) painted += data[y * stride + 4 * x + 3] > 0;
    }
    EXPECT_GT(painted, 20) << path;
    // The pixel pointer belongs to the surface, so the release comes after the count.
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
}

}  // namespace
}  // namespace vorn
