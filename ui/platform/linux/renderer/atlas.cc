/*
 * Packs glyph rasters into one GL texture and tells the caller where each one landed. insert()
 * keeps a cursor (x_, y_) and the height of the tallest image in the current row; it places an
 * image at the cursor, uploads its pixels there and then moves the cursor right. When a row has no
 * room it opens the next one below, and once that fails too the atlas reports Full until clear()
 * rewinds the cursor. The uploads need the GL context that owns the texture to be current.
 */
#include "ui/platform/linux/renderer/atlas.h"

#include <algorithm>
#include <vector>

namespace vuvodo::linux_platform {
namespace {

GLint internal_format(AtlasKind kind) { return kind == AtlasKind::Mask ? GL_R8 : GL_RGBA8; }
GLenum pixel_format(AtlasKind kind) { return kind == AtlasKind::Mask ? GL_RED : GL_RGBA; }

}  // namespace

Atlas::Atlas(int32_t size, TextureId id, AtlasKind kind)
    // Glyph quads map texels one to one onto whole pixels, so nearest sampling reads the same
    // values as linear at a fraction of a software rasteriser's cost.
    : texture_(internal_format(kind), pixel_format(kind), size, size, nullptr, GL_NEAREST),
      id_(id),
      kind_(kind),
      width_(size),
      height_(size) {
  // Coverage read as alpha, so that masks are drawn as tinted icons are.
  if (kind == AtlasKind::Mask) {
    // Texture parameters apply to the bound texture, so the bind comes first. Without the swizzle,
    // sampling a one-channel texture gives an alpha of 1 everywhere.
    glBindTexture(GL_TEXTURE_2D, texture_.name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
}

// Rewinds the cursor without touching the pixels, so offsets handed out earlier soon point at
// other glyphs' images and must be dropped with it.
void Atlas::clear() {
  x_ = 0;
  y_ = 0;
  row_height_ = 0;
}

std::variant<GlyphTextureOffset, AtlasInsertError> Atlas::insert(
    const fonts::RasterizedGlyph& raster) {
  const int32_t w = raster.width;
  const int32_t h = raster.height;
  // The height test is strict because the bottom row stays free: in a 1024 atlas an image 1024
  // wide fits, one 1024 tall does not.
  if (w > width_ || h >= height_) return AtlasInsertError::TooLarge;
  if (x_ + w > width_ || height_ - y_ <= h) {
    const int32_t next_row = y_ + row_height_ + 1;
    if (height_ - next_row <= 0) return AtlasInsertError::Full;
    y_ = next_row;
    x_ = 0;
    row_height_ = 0;
  }
  // A fresh row settles the width, but the height can still be short: at y = 1021 three pixels
  // remain, so a height of 2 fits and 3 does not. The cursor stays on the new row even when this
  // fails.
  if (x_ + w > width_ || height_ - y_ <= h) return AtlasInsertError::Full;

  glBindTexture(GL_TEXTURE_2D, texture_.name());
  // Mask rows are w bytes with no padding; GL's default alignment of 4 would misread widths that
  // are not multiples of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (kind_ == AtlasKind::Mask) {
    std::vector<uint8_t> coverage(static_cast<size_t>(w) * h);
    for (int32_t row = 0; row < h; ++row) {
      for (int32_t col = 0; col < w; ++col) {
        // Alpha is the fourth byte of each RGBA pixel; stride counts bytes and may exceed w * 4.
        coverage[row * w + col] = raster.pixels[row * raster.stride + col * 4 + 3];
      }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, x_, y_, w, h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
  } else {
    // GL counts the row length in pixels, hence the division by four. It is put back to 0
    // afterwards because the setting is context state and would skew later uploads.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, raster.stride / 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x_, y_, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                    raster.pixels.data());
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  }

  GlyphTextureOffset offset;
  offset.raster_bounds = {
      {static_cast<float>(raster.bounds.min.x), static_cast<float>(raster.bounds.min.y)},
      {static_cast<float>(raster.bounds.max.x), static_cast<float>(raster.bounds.max.y)}};
  const float W = static_cast<float>(width_);
  const float H = static_cast<float>(height_);
  offset.uv[0] = static_cast<float>(x_) / W;
  offset.uv[1] = static_cast<float>(y_) / H;
  offset.uv[2] = static_cast<float>(w) / W;
  offset.uv[3] = static_cast<float>(h) / H;
  offset.texture = id_;
  offset.width = static_cast<uint16_t>(w);
  offset.height = static_cast<uint16_t>(h);
  offset.is_emoji = raster.is_emoji;
  x_ += w + 1;
  row_height_ = std::max(row_height_, h);
  return offset;
}

}  // namespace vuvodo::linux_platform
