#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/color.h"
#include "ui/common/geometry.h"
#include "ui/platform/linux/renderer/atlas.h"
#include "ui/platform/linux/renderer/gpu_records.h"
#include "ui/scene/primitives.h"

namespace vuvodo::linux_platform {

// Device pixels from the top-left of the drawable.
struct ScissorRect {
  uint64_t x = 0;
  uint64_t y = 0;
  uint64_t width = 0;
  uint64_t height = 0;
  friend bool operator==(const ScissorRect&, const ScissorRect&) = default;
};

// Nothing when the layer's clip misses the drawable (touching an edge counts as missing).
std::optional<ScissorRect> layer_scissor(const std::optional<RectF>& clip_bounds, float scale,
                                         Vector2F drawable_size);

// A rectangle's records: its shadow first when it has one, then itself.
void push_rect_records(const scene::Rect& rect, float scale, std::vector<PerRectUniforms>& records);

// An image (no tint) or an icon (tinted with `icon_color`).
PerGlyphUniforms image_record(const RectF& bounds, float scale, float opacity,
                              std::optional<base::ColorU> icon_color);

// Which third of a pixel the glyph's device x falls on: 0, 1 or 2.
uint8_t subpixel_variant(float device_x);

PerGlyphUniforms glyph_record(const scene::Glyph& glyph, float scale, uint8_t variant,
                              const GlyphTextureOffset& placement);

Float4 to_float4(base::ColorU color);

}  // namespace vuvodo::linux_platform
