#pragma once

#include <cstdint>
#include <vector>

#include "ui/common/geometry.h"

namespace vuvodo::fonts {

// The pixel layout a glyph is rasterised into.
enum class CanvasFormat : uint8_t {
  // Four bytes per pixel, straight (not premultiplied) alpha; masks are white with coverage
  // in alpha.
  Rgba8 = 0,
  // One coverage byte per pixel; colour glyphs give their alpha.
  A8 = 1,
};

// A glyph's image and where it lies relative to its baseline origin (y down).
struct RasterizedGlyph {
  std::vector<uint8_t> pixels;
  int32_t width = 0;
  int32_t height = 0;
  // Bytes per row: width times the bytes of one pixel.
  int32_t stride = 0;
  RectI bounds;
  // The font draws in colour; the image keeps its own colours.
  bool is_emoji = false;
};

}  // namespace vuvodo::fonts
