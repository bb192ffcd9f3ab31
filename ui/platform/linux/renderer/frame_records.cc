/*
 * Turns scene rectangles, images and glyphs into the flat uniform records the renderer draws, and
 * layer clips into scissor rectangles. Scene values are multiplied by the scale here, so the
 * records hold device pixels. A rectangle gives up to two records, its shadow before itself; an
 * image or a glyph gives one. For a glyph, subpixel_variant() picks the raster and glyph_record()
 * then needs that same variant, with the raster's place in the atlas. The functions keep no state
 * between calls.
 */
#include "ui/platform/linux/renderer/frame_records.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace vuvodo::linux_platform {
namespace {

// Half away from zero; negative and NaN give 0, huge values saturate.
uint64_t round_to_u64(float value) {
  // Written as a negation so that NaN, for which each comparison is false, also ends here.
  if (!(value > 0)) return 0;
  const double rounded = std::round(static_cast<double>(value));
  // As a double the literal is 2^64, the first value that does not fit; converting it or anything
  // larger would be undefined.
  if (rounded >= 18446744073709551615.0) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(rounded);
}

// Drops the fraction, so 99.9 gives 99, with the same treatment of NaN, negative and huge values
// as above.
uint64_t truncate_to_u64(float value) {
  if (!(value > 0)) return 0;
  if (value >= 18446744073709551615.0f) return std::numeric_limits<uint64_t>::max();
  return static_cast<uint64_t>(value);
}

struct Radii {
  float top = 0;
  float bottom = 0;
};

// `size` is already in device pixels, so a percentage is not scaled again: 50 percent of a 40 x 20
// box is 10 at any scale, while a radius of 4 pixels at scale 2 is 8.
Radii corner_radii(const CornerRadius& corner_radius, float scale, Float2 size) {
  float r = corner_radius.radius * scale;
  if (corner_radius.unit == CornerRadius::Unit::Percentage) {
    // std::min(b, a) yields a when b is NaN; fmin yields the other side for either NaN.
    r = corner_radius.radius / 100.0f * std::fmin(size.x, size.y);
  }
  switch (corner_radius.corners) {
    case CornerRadius::Corners::All:
      return {r, r};
    case CornerRadius::Corners::Top:
      return {r, 0};
    case CornerRadius::Corners::Bottom:
      return {0, r};
  }
  return {};
}

// A fill as the records carry it: two colours and the points between which they blend.
struct FillFields {
  Float4 start_color;
  Float4 end_color;
  Float2 start{0, 0};
  Float2 end{1, 0};
};

FillFields fill_fields(const Fill& fill) {
  FillFields fields;
  if (const auto* color = std::get_if<base::ColorU>(&fill.value)) {
    // A solid colour is a gradient with equal ends, so the default start and end points do not
    // affect it.
    fields.start_color = fields.end_color = to_float4(*color);
  } else if (const auto* gradient = std::get_if<Gradient>(&fill.value)) {
    fields.start_color = to_float4(gradient->start_color);
    fields.end_color = to_float4(gradient->end_color);
    fields.start = {gradient->start.x, gradient->start.y};
    fields.end = {gradient->end.x, gradient->end.y};
  }
  return fields;
}

// Reads record.size for percentage radii, so the size must be set before this is called.
void set_radii(PerRectUniforms& record, const CornerRadius& corner_radius, float scale) {
  const Radii radii = corner_radii(corner_radius, scale, record.size);
  record.corner_radius_top = radii.top;
  record.corner_radius_bottom = radii.bottom;
}

}  // namespace

Float4 to_float4(base::ColorU color) {
  constexpr float k = 1.0f / 255.0f;
  return {color.r * k, color.g * k, color.b * k, color.a * k};
}

// Gives nullopt when the clip leaves nothing of the drawable, so the layer can be skipped. A clip
// that merely touches an edge, such as one ending at x = 0, counts as outside.
std::optional<ScissorRect> layer_scissor(const std::optional<RectF>& clip_bounds, float scale,
                                         Vector2F drawable_size) {
  const float width = drawable_size.x;
  const float height = drawable_size.y;
  if (!clip_bounds) return ScissorRect{0, 0, truncate_to_u64(width), truncate_to_u64(height)};
  const RectF clip{clip_bounds->min * scale, clip_bounds->max * scale};
  // Negated for NaN's sake: a clip with a NaN edge is treated as outside and does not reach the
  // clamps.
  if (!(clip.min.x < width && clip.min.y < height && clip.max.x > 0 && clip.max.y > 0)) {
    return std::nullopt;
  }
  const float left = std::clamp(clip.min.x, 0.0f, width);
  const float top = std::clamp(clip.min.y, 0.0f, height);
  const float right = std::clamp(clip.max.x, 0.0f, width);
  const float bottom = std::clamp(clip.max.y, 0.0f, height);
  // The size is rounded from the unrounded edges: 10.4 to 20.6 gives a left of 10 and a width of
  // 10.
  return ScissorRect{round_to_u64(left), round_to_u64(top), round_to_u64(right - left),
                     round_to_u64(bottom - top)};
}

void push_rect_records(const scene::Rect& rect, float scale,
                       std::vector<PerRectUniforms>& records) {
  const Vector2F origin = rect.bounds.min * scale;
  const Vector2F size = rect.bounds.size() * scale;
  // Pushed first, since records are drawn in order and the rectangle has to cover its shadow.
  if (rect.drop_shadow) {
    const DropShadow& shadow = *rect.drop_shadow;
    const float p = shadow.spread * scale;
    const Vector2F offset = shadow.offset * scale;
    PerRectUniforms record;
    // The box grows by p on each side to make room for the blur: with p = 10 and no offset, a
    // width of 100 at x = 50 becomes 120 at x = 40.
    record.origin = {origin.x + offset.x - p, origin.y + offset.y - p};
    record.size = {size.x + 2 * p, size.y + 2 * p};
    set_radii(record, rect.corner_radius, scale);
    record.drop_shadow_offsets = {offset.x, offset.y};
    record.drop_shadow_color = to_float4(shadow.color);
    record.drop_shadow_sigma = shadow.sigma * scale;
    record.drop_shadow_padding_factor = p;
    records.push_back(record);
  }
  // Layouts place many rectangles that only mark an area; drawing them would cost a full pass
  // of their pixels for nothing (a window-sized one is a whole frame's fill on a software
  // rasteriser).
  const bool has_border =
      !rect.border.fill.is_none() && rect.border.width > 0 &&
      (rect.border.top || rect.border.left || rect.border.bottom || rect.border.right);
  // The shadow is already pushed by now, so a rectangle with nothing but a shadow still gives its
  // one record.
  if (rect.background.is_none() && !has_border) return;
  PerRectUniforms record;
  record.origin = {origin.x, origin.y};
  record.size = {size.x, size.y};
  set_radii(record, rect.corner_radius, scale);
  record.border_top = rect.border.top_width() * scale;
  record.border_right = rect.border.right_width() * scale;
  record.border_bottom = rect.border.bottom_width() * scale;
  record.border_left = rect.border.left_width() * scale;
  const FillFields background = fill_fields(rect.background);
  record.background_start = background.start;
  record.background_end = background.end;
  record.background_start_color = background.start_color;
  record.background_end_color = background.end_color;
  const FillFields border = fill_fields(rect.border.fill);
  record.border_start = border.start;
  record.border_end = border.end;
  record.border_start_color = border.start_color;
  record.border_end_color = border.end_color;
  records.push_back(record);
}

// The quad spans the whole texture, and its bounds are scaled without snapping to whole pixels.
// With no icon_color the record's colour is opaque white.
PerGlyphUniforms image_record(const RectF& bounds, float scale, float opacity,
                              std::optional<base::ColorU> icon_color) {
  PerGlyphUniforms record;
  const Vector2F origin = bounds.min * scale;
  const Vector2F size = bounds.size() * scale;
  record.origin = {origin.x, origin.y};
  record.size = {size.x, size.y};
  record.uv_width = 1;
  record.uv_height = 1;
  // No fade.
  record.fade_start = record.fade_end = 0;
  record.color = icon_color ? to_float4(*icon_color) : Float4{1, 1, 1, 1};
  record.opacity = opacity;
  return record;
}

// Picks which third of a pixel the glyph starts on, 0 to 2. For 10.4, thirds is 31 and the
// remainder 1; for 10.9 it is 33, a whole pixel, so 0.
uint8_t subpixel_variant(float device_x) {
  const float thirds = std::round(device_x * 3.0f);
  // Whole thirds of that size divide exactly as integers, at a fraction of fmod's cost for each
  // glyph of a frame.
  const float remainder = thirds > 0 && thirds < 0x1p62f
                              ? static_cast<float>(static_cast<int64_t>(thirds) % 3)
                              : std::fmod(thirds, 3.0f);
  // fmod keeps the sign of its input, so negative positions arrive here with a remainder of zero
  // or less and take variant 0, as does NaN.
  if (!(remainder > 0)) return 0;
  return static_cast<uint8_t>(remainder);
}

// With a position of 10.4, variant 1 and a raster starting at 2, x is floor(10.4 - 0.33 + 2) = 12.
// Another variant than the raster's own would shift the glyph by up to a pixel.
PerGlyphUniforms glyph_record(const scene::Glyph& glyph, float scale, uint8_t variant,
                              const GlyphTextureOffset& placement) {
  const Vector2F position = glyph.position * scale;
  PerGlyphUniforms record;
  // The sub-pixel part of the position is in the raster; the quad sits on whole pixels.
  record.origin = {
      std::floor(position.x - static_cast<float>(variant) / 3.0f + placement.raster_bounds.min.x),
      std::floor(position.y + placement.raster_bounds.min.y)};
  // The raster was made in device pixels, so its size is not scaled; one texel covers one pixel.
  record.size = {static_cast<float>(placement.width), static_cast<float>(placement.height)};
  record.uv_left = placement.uv[0];
  record.uv_top = placement.uv[1];
  record.uv_width = placement.uv[2];
  record.uv_height = placement.uv[3];
  if (glyph.fade) {
    record.fade_start = glyph.fade->start * scale;
    record.fade_end = glyph.fade->end * scale;
  } else {
    // An end before the start marks a glyph without a fade.
    record.fade_start = 0;
    record.fade_end = -1.0f * scale;
  }
  record.color = to_float4(glyph.color);
  return record;
}

}  // namespace vuvodo::linux_platform
