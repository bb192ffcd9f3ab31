/*
 * Measures and draws single glyphs with FreeType. Both FontStore methods find the face, take
 * freetype_mutex_ and call load_glyph, which leaves its result in the face's one glyph slot, so
 * the lock has to last until that slot has been read. Outlines are then rendered by FreeType as
 * coverage, while colour strikes are resampled by draw_scaled_bitmap. Both methods pass the bounds
 * through grown, so the box reported for a glyph is the box it is later drawn in.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "ui/platform/linux/font_store.h"

namespace vuvodo::linux_platform {
namespace {

using fonts::CanvasFormat;
using fonts::RasterizedGlyph;

// Without thin strokes outlines are emboldened a little, as platform font smoothing does.
constexpr FT_Pos kSmoothingEmbolden = 16;  // a quarter pixel in 26.6

// A glyph loaded at a size under a scale: either a transformed outline or, for faces with
// only bitmap strikes (colour emoji), the strike's image with the factor that scales it.
struct LoadedGlyph {
  // Tells the caller which part of the glyph slot to read: the bitmap when true, the outline when
  // false.
  bool is_bitmap = false;
  // Outline: its pixel bounds (y down). Bitmap: the scaled image's bounds.
  RectI bounds;
  // Canvas pixels per strike pixel: a strike of 128 drawn at 16 gives 0.125. It stays 1 for
  // outlines.
  float bitmap_scale = 1;
};

std::string freetype_error(FT_Error error, fonts::GlyphId glyph) {
  return fmt::format("FreeType could not load glyph {}: error {}", glyph, error);
}

// The strike nearest above the wanted pixel size, else the largest.
int best_strike(FT_Face face, float pixels) {
  // With strikes of 20, 40 and 64, a wanted size of 32 moves from 20 to 40 and stays there, since
  // 64 is further away. A wanted size of 100 ends at 64. Sizes are stored in 64ths of a pixel.
  int best = 0;
  for (int i = 0; i < face->num_fixed_sizes; ++i) {
    const float size = static_cast<float>(face->available_sizes[i].y_ppem) / 64.0f;
    const float best_size = static_cast<float>(face->available_sizes[best].y_ppem) / 64.0f;
    const bool bigger_enough = size >= pixels && (best_size < pixels || size < best_size);
    // Applies only while the best so far is too small, so a strike that is large enough is never
    // given up for a smaller one.
    const bool larger_fallback = best_size < pixels && size > best_size;
    if (bigger_enough || larger_fallback) best = i;
  }
  return best;
}

// The glyph itself stays in face->glyph and lasts only until the next load on that face, so the
// caller must hold the FreeType lock until it has finished with the slot. A glyph without points,
// such as a space, succeeds with empty bounds.
base::Result<LoadedGlyph> load_glyph(FT_Face face, fonts::GlyphId glyph, float font_size,
                                     Vector2F scale, bool thin_strokes) {
  LoadedGlyph loaded;
  // A face that has both outlines and strikes takes the outline path below.
  if (!FT_IS_SCALABLE(face) && face->num_fixed_sizes > 0) {
    const float pixels = font_size * scale.y;
    const int strike = best_strike(face, pixels);
    if (FT_Error error = FT_Select_Size(face, strike))
      return base::make_error(freetype_error(error, glyph));
    // A transform stays on the face until it is replaced; null pointers put back the identity and
    // no offset.
    FT_Set_Transform(face, nullptr, nullptr);
    if (FT_Error error = FT_Load_Glyph(face, glyph, FT_LOAD_COLOR)) {
      return base::make_error(freetype_error(error, glyph));
    }
    const FT_GlyphSlot slot = face->glyph;
    // Unlike available_sizes, this y_ppem is in whole pixels and needs no division by 64.
    const float strike_pixels = static_cast<float>(face->size->metrics.y_ppem);
    loaded.is_bitmap = true;
    loaded.bitmap_scale = pixels / strike_pixels;
    const float k = loaded.bitmap_scale;
    // bitmap_top counts upwards from the baseline, so it is negated for y down. Rounding outwards
    // keeps partly covered pixels: with a scale of 0.125, a top of 101 and 128 rows, y runs from
    // -12.6 to 3.4 and the bounds from -13 to 4.
    loaded.bounds = {{static_cast<int32_t>(std::floor(slot->bitmap_left * k)),
                      static_cast<int32_t>(std::floor(-slot->bitmap_top * k))},
                     {static_cast<int32_t>(std::ceil(
                          (slot->bitmap_left + static_cast<float>(slot->bitmap.width)) * k)),
                      static_cast<int32_t>(std::ceil(
                          (-slot->bitmap_top + static_cast<float>(slot->bitmap.rows)) * k))}};
    return loaded;
  }
  // At 72 dpi a point is a pixel. The size is in 64ths, so 13 becomes 832, and a width of 0 means
  // the same as the height.
  if (FT_Error error =
          FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(std::lround(font_size * 64)), 72, 72)) {
    return base::make_error(freetype_error(error, glyph));
  }
  // The matrix is in 16.16 fixed point: a scale of 2 becomes 131072.
  FT_Matrix matrix{static_cast<FT_Fixed>(std::lround(scale.x * 65536.0f)), 0, 0,
                   static_cast<FT_Fixed>(std::lround(scale.y * 65536.0f))};
  // Must come before the load, because FT_Load_Glyph applies the transform to the outline it
  // loads.
  FT_Set_Transform(face, &matrix, nullptr);
  // Without hinting the shape keeps its proportions at each scale, and without bitmaps a face with
  // embedded strikes still yields an outline.
  if (FT_Error error = FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return base::make_error(freetype_error(error, glyph));
  }
  FT_Outline& outline = face->glyph->outline;
  if (outline.n_points == 0) return loaded;
  // Done after scaling, so the strength is in final pixels, and before measuring, so the bounds
  // include the added weight.
  if (!thin_strokes) FT_Outline_Embolden(&outline, kSmoothingEmbolden);
  FT_BBox box;
  // The control box also encloses off-curve points, so it may exceed the ink but never cuts it.
  FT_Outline_Get_CBox(&outline, &box);
  // Flipping y swaps the edges: a yMax of 448 gives a top of -7, and a yMin of -10 gives a bottom
  // of 1.
  loaded.bounds = {{static_cast<int32_t>(std::floor(box.xMin / 64.0)),
                    static_cast<int32_t>(-std::ceil(box.yMax / 64.0))},
                   {static_cast<int32_t>(std::ceil(box.xMax / 64.0)),
                    static_cast<int32_t>(-std::floor(box.yMin / 64.0))}};
  return loaded;
}

// One pixel more to the right (room for the sub-pixel shift) and one upward.
RectI grown(RectI bounds) {
  // An empty glyph stays empty, so a space does not turn into a blank one-pixel image.
  if (bounds.width() == 0 && bounds.height() == 0) return bounds;
  return {{bounds.min.x, bounds.min.y - 1}, {bounds.max.x + 1, bounds.max.y}};
}

// Scales a premultiplied BGRA strike image into the canvas by area averaging, giving straight
// alpha.
void draw_scaled_bitmap(const FT_Bitmap& bitmap, float left, float top, float k, float shift,
                        const RectI& canvas_bounds, RasterizedGlyph& out) {
  const int bytes_per_pixel = out.stride / std::max(out.width, 1);
  for (int32_t y = 0; y < out.height; ++y) {
    for (int32_t x = 0; x < out.width; ++x) {
      // The canvas pixel's square in strike pixels.
      const float x0 = (static_cast<float>(canvas_bounds.min.x + x) - shift) / k - left;
      // Adding top turns a height relative to the baseline into a strike row. With the numbers
      // 0.125 and 101, canvas row -13 starts at strike row -3 and ends at 5, so only rows 0 to 4
      // contribute.
      const float y0 = static_cast<float>(canvas_bounds.min.y + y) / k + top;
      const float x1 = x0 + 1 / k;
      const float y1 = y0 + 1 / k;
      float sum[4] = {0, 0, 0, 0};
      float area = 0;
      for (int sy = std::max(0, static_cast<int>(std::floor(y0)));
           sy < std::min(static_cast<int>(bitmap.rows), static_cast<int>(std::ceil(y1))); ++sy) {
        const float cover_y = std::min(y1, sy + 1.0f) - std::max(y0, static_cast<float>(sy));
        for (int sx = std::max(0, static_cast<int>(std::floor(x0)));
             sx < std::min(static_cast<int>(bitmap.width), static_cast<int>(std::ceil(x1))); ++sx) {
          const float cover =
              cover_y * (std::min(x1, sx + 1.0f) - std::max(x0, static_cast<float>(sx)));
          // Four bytes per pixel are assumed, so the caller must have checked that the strike is
          // BGRA.
          const uint8_t* pixel = bitmap.buffer + sy * bitmap.pitch + sx * 4;
          for (int c = 0; c < 4; ++c) sum[c] += pixel[c] * cover;
        }
      }
      // The whole square counts, even where it hangs over the strike's edge, so the missing part
      // acts as transparent and edges fade.
      area = (x1 - x0) * (y1 - y0);
      const float alpha = sum[3] / area;
      uint8_t* target = out.pixels.data() + y * out.stride + x * bytes_per_pixel;
      if (bytes_per_pixel == 1) {
        target[0] = static_cast<uint8_t>(std::clamp(std::lround(alpha), 0l, 255l));
        continue;
      }
      // BGRA premultiplied to RGBA straight.
      const float unpremultiply = sum[3] > 0 ? 255.0f / sum[3] : 0;
      target[0] = static_cast<uint8_t>(std::clamp(std::lround(sum[2] * unpremultiply), 0l, 255l));
      target[1] = static_cast<uint8_t>(std::clamp(std::lround(sum[1] * unpremultiply), 0l, 255l));
      target[2] = static_cast<uint8_t>(std::clamp(std::lround(sum[0] * unpremultiply), 0l, 255l));
      target[3] = static_cast<uint8_t>(std::clamp(std::lround(alpha), 0l, 255l));
    }
  }
}

}  // namespace

// Takes no sub-pixel variant, since the grown box has room for the shift and one answer serves
// variants 0 to 2.
base::Result<RectI> FontStore::glyph_raster_bounds(fonts::FontId font, fonts::GlyphId glyph,
                                                   float font_size, Vector2F scale,
                                                   bool thin_strokes) {
  const FontFace* opened = face(font);
  if (opened == nullptr) return base::make_error("the font's file cannot be read");
  // Loading changes the size, transform and slot of a face that other threads may share.
  std::lock_guard lock(freetype_mutex_);
  auto loaded = load_glyph(opened->ft_face(), glyph, font_size, scale, thin_strokes);
  if (!loaded) return tl::unexpected(loaded.error());
  return grown(loaded->bounds);
}

base::Result<RasterizedGlyph> FontStore::rasterize_glyph(fonts::FontId font, fonts::GlyphId glyph,
                                                         float font_size, Vector2F scale,
                                                         uint8_t subpixel_variant,
                                                         bool thin_strokes, CanvasFormat format) {
  const FontFace* opened = face(font);
  if (opened == nullptr) return base::make_error("the font's file cannot be read");
  std::lock_guard lock(freetype_mutex_);
  FT_Face ft_face = opened->ft_face();
  auto loaded = load_glyph(ft_face, glyph, font_size, scale, thin_strokes);
  if (!loaded) return tl::unexpected(loaded.error());

  RasterizedGlyph out;
  out.bounds = grown(loaded->bounds);
  // Follows the face, not the glyph: each glyph of a colour face is marked.
  out.is_emoji = opened->is_color();
  out.width = out.bounds.width();
  out.height = out.bounds.height();
  const int bytes_per_pixel = format == CanvasFormat::Rgba8 ? 4 : 1;
  out.stride = out.width * bytes_per_pixel;
  out.pixels.assign(static_cast<std::size_t>(out.stride) * out.height, 0);
  if (out.width == 0 || out.height == 0) return out;
  // Variants are thirds of a pixel, so variant 2 moves the glyph right by 0.67.
  const float shift = static_cast<float>(subpixel_variant) / 3.0f;

  const FT_GlyphSlot slot = ft_face->glyph;
  if (loaded->is_bitmap) {
    if (slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
      return base::make_error(fmt::format("glyph {} has no colour image", glyph));
    }
    draw_scaled_bitmap(slot->bitmap, static_cast<float>(slot->bitmap_left),
                       static_cast<float>(slot->bitmap_top), loaded->bitmap_scale, shift,
                       out.bounds, out);
    return out;
  }

  // FreeType draws with the bitmap's lower-left corner at the outline's origin.
  FT_Outline_Translate(&slot->outline,
                       static_cast<FT_Pos>(-out.bounds.min.x * 64 + std::lround(shift * 64)),
                       static_cast<FT_Pos>(out.bounds.max.y * 64));
  // FreeType writes only the pixels the outline touches, so the buffer must start at zero.
  std::vector<uint8_t> coverage(static_cast<std::size_t>(out.width) * out.height, 0);
  FT_Bitmap target;
  FT_Bitmap_Init(&target);
  target.rows = static_cast<unsigned>(out.height);
  target.width = static_cast<unsigned>(out.width);
  // A positive pitch stores the top row first, the same order as out.pixels.
  target.pitch = out.width;
  target.buffer = coverage.data();
  target.num_grays = 256;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  if (FT_Error error = FT_Outline_Get_Bitmap(library_, &slot->outline, &target)) {
    return base::make_error(freetype_error(error, glyph));
  }
  if (format == CanvasFormat::A8) {
    out.pixels = std::move(coverage);
    return out;
  }
  // Alpha is straight, so the colour stays white even where coverage is zero.
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    uint8_t* pixel = out.pixels.data() + i * 4;
    pixel[0] = pixel[1] = pixel[2] = 255;
    pixel[3] = coverage[i];
  }
  return out;
}

}  // namespace vuvodo::linux_platform
