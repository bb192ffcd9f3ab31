/*
 * Defines the memory layout shared by the CPU code that fills instance records and the shaders
 * that read them. The structs hold only floats and bytes, so C++ aligns them to 4 bytes at most
 * and adds no gaps of its own; wherever the layout needs a gap, it is spelled out as a padding
 * field. The assertions at the end stop the build when a field moves, so a layout change has to be
 * made here and on the shader side together.
 */
#pragma once

#include <cstddef>
#include <cstdint>

namespace vuvodo::linux_platform {

// The per-instance records the shaders read, byte for byte; padding stays zero.

struct Float2 {
  float x = 0;
  float y = 0;
};

// The default is fully transparent, which is how a record shows that a fill or shadow is absent.
struct Float4 {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
};

struct Uniforms {
  Float2 viewport_size;
};

// One rectangle or drop shadow.
struct PerRectUniforms {
  Float2 origin;
  Float2 size;
  // One radius serves both top corners and one both bottom corners.
  float corner_radius_top = 0;
  float corner_radius_bottom = 0;
  float border_top = 0;
  float border_right = 0;
  float border_bottom = 0;
  float border_left = 0;
  // Gradient points are fractions of the rectangle's size, not pixels, so they are not scaled.
  Float2 background_start;
  Float2 background_end;
  // Moves the colours from offset 56 to 64, a multiple of 16.
  uint8_t padding0[8] = {};
  Float4 background_start_color;
  Float4 background_end_color;
  Float2 border_start;
  Float2 border_end;
  Float4 border_start_color;
  Float4 border_end_color;
  Float2 drop_shadow_offsets;
  // Follows at 152 with no padding before it, unlike the colours above, which all start on
  // multiples of 16.
  Float4 drop_shadow_color;
  float drop_shadow_sigma = 0;
  float drop_shadow_padding_factor = 0;
};

// One textured quad: a glyph, an image, an icon or a kept picture.
struct PerGlyphUniforms {
  Float2 origin;
  Float2 size;
  float uv_left = 0;
  float uv_top = 0;
  float uv_width = 0;
  float uv_height = 0;
  // Device-pixel x positions; a glyph without a fade has 0 and -1 here.
  float fade_start = 0;
  float fade_end = 0;
  uint8_t padding0[8] = {};
  Float4 color;
  // Scales the alpha of an image or icon.
  float opacity = 1;
  // Fills the record from 68 up to 80 bytes, the distance between neighbouring instances in an
  // array.
  uint8_t padding1[12] = {};
};

static_assert(sizeof(Uniforms) == 8);
static_assert(sizeof(PerRectUniforms) == 176);
static_assert(offsetof(PerRectUniforms, size) == 8);
static_assert(offsetof(PerRectUniforms, corner_radius_top) == 16);
static_assert(offsetof(PerRectUniforms, corner_radius_bottom) == 20);
static_assert(offsetof(PerRectUniforms, border_top) == 24);
static_assert(offsetof(PerRectUniforms, border_right) == 28);
static_assert(offsetof(PerRectUniforms, border_bottom) == 32);
static_assert(offsetof(PerRectUniforms, border_left) == 36);
static_assert(offsetof(PerRectUniforms, background_start) == 40);
static_assert(offsetof(PerRectUniforms, background_end) == 48);
static_assert(offsetof(PerRectUniforms, background_start_color) == 64);
static_assert(offsetof(PerRectUniforms, background_end_color) == 80);
static_assert(offsetof(PerRectUniforms, border_start) == 96);
static_assert(offsetof(PerRectUniforms, border_end) == 104);
static_assert(offsetof(PerRectUniforms, border_start_color) == 112);
static_assert(offsetof(PerRectUniforms, border_end_color) == 128);
static_assert(offsetof(PerRectUniforms, drop_shadow_offsets) == 144);
static_assert(offsetof(PerRectUniforms, drop_shadow_color) == 152);
static_assert(offsetof(PerRectUniforms, drop_shadow_sigma) == 168);
static_assert(offsetof(PerRectUniforms, drop_shadow_padding_factor) == 172);
static_assert(sizeof(PerGlyphUniforms) == 80);
static_assert(offsetof(PerGlyphUniforms, size) == 8);
static_assert(offsetof(PerGlyphUniforms, uv_left) == 16);
static_assert(offsetof(PerGlyphUniforms, uv_top) == 20);
static_assert(offsetof(PerGlyphUniforms, uv_width) == 24);
static_assert(offsetof(PerGlyphUniforms, uv_height) == 28);
static_assert(offsetof(PerGlyphUniforms, fade_start) == 32);
static_assert(offsetof(PerGlyphUniforms, fade_end) == 36);
static_assert(offsetof(PerGlyphUniforms, color) == 48);
static_assert(offsetof(PerGlyphUniforms, opacity) == 64);

}  // namespace vuvodo::linux_platform
