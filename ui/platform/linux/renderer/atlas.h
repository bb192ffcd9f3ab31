#pragma once

#include <cstdint>
#include <variant>

#include "ui/common/geometry.h"
#include "ui/fonts/rasterized_glyph.h"
#include "ui/platform/linux/renderer/gl_texture.h"

namespace vuvodo::linux_platform {

using TextureId = uint16_t;

// Where a glyph's image lies in an atlas.
struct GlyphTextureOffset {
  // The image's rectangle in device pixels from the glyph's baseline origin (y down).
  RectF raster_bounds;
  // Left, top, width, height as fractions of the atlas size.
  float uv[4] = {0, 0, 0, 0};
  TextureId texture = 0;
  uint16_t width = 0;
  uint16_t height = 0;
  bool is_emoji = false;
};

enum class AtlasInsertError : uint8_t {
  TooLarge,  // could never fit an empty atlas
  Full,      // no room left in this one
};

// Coverage masks use one channel; colour glyphs keep four.
enum class AtlasKind : uint8_t { Mask, Color };

// One texture packed with glyph images in shelves, one empty pixel between images and rows;
// the bottom row stays free.
class Atlas {
 public:
  static constexpr int32_t kSize = 1024;

  Atlas(int32_t size, TextureId id, AtlasKind kind);

  // The raster is RGBA8; a mask atlas keeps its alpha only.
  std::variant<GlyphTextureOffset, AtlasInsertError> insert(const fonts::RasterizedGlyph& raster);
  // Forgets every image; the texture is reused.
  void clear();

  TextureId id() const { return id_; }
  AtlasKind kind() const { return kind_; }
  const GlTexture& texture() const { return texture_; }

 private:
  GlTexture texture_;
  TextureId id_;
  AtlasKind kind_;
  int32_t width_;
  int32_t height_;
  int32_t x_ = 0;
  int32_t y_ = 0;
  int32_t row_height_ = 0;
};

}  // namespace vuvodo::linux_platform
