/*
 * Pins down the arithmetic that turns scene shapes into device-pixel scissors and per-instance GPU
 * records, comparing plain values so that no GL context is needed. Bounds are given as two corners
 * and multiplied by the scale, while colour channels go from 0-255 to 0-1. The rectangle tests
 * pass in an empty vector, so its length afterwards tells how many records one rectangle produced.
 */
#include "ui/platform/linux/renderer/frame_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vuvodo::linux_platform {
namespace {

// The clip is scaled and then clamped to the drawable: corners (-10, -10) and (50, 20) at scale 2
// become (-20, -20) and (100, 40), which leaves 100 × 40 from the origin.
TEST(LayerScissorTest, ClipsBecomeDevicePixelScissorsOrSkipTheLayer) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::optional<RectF> clip;
    float scale;
    std::optional<ScissorRect> expected;
  };
  // The width is rounded from the difference, not from the edges: 10.5 - 1.25 = 9.25 gives 9,
  // where rounding both edges first would give 11 - 1 = 10.
  const Case cases[] = {
      {"no clip truncates the drawable", std::nullopt, 1, ScissorRect{0, 0, 200, 100}},
      {"partly outside is clamped", RectF{{-10, -10}, {50, 20}}, 2, ScissorRect{0, 0, 100, 40}},
      {"inside rounds half away from zero", RectF{{1.25f, 2.25f}, {10.5f, 20}}, 1,
       ScissorRect{1, 2, 9, 18}},
      {"wholly outside", RectF{{-50, -50}, {-10, -10}}, 1, std::nullopt},
      {"touching the left edge only", RectF{{-20, 10}, {0, 20}}, 1, std::nullopt},
      {"touching the right edge only", RectF{{200.7f, 10}, {220, 20}}, 1, std::nullopt},
      {"a NaN clip is outside", RectF{{kNaN, 0}, {10, 10}}, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    // The fractional drawable size makes truncation visible, and its width is the exact edge that
    // the clip starting at 200.7 touches.
    EXPECT_EQ(layer_scissor(c.clip, c.scale, {200.7f, 100.2f}), c.expected) << c.name;
  }
}

TEST(RectRecordsTest, ShadowRecordComesFirstGrownBySpread) {
  scene::Rect rect;
  rect.bounds = {{10, 20}, {110, 60}};
  rect.corner_radius = CornerRadius::percentage(50);
  rect.background = Fill::solid({255, 0, 0, 255});
  rect.drop_shadow = DropShadow{{2, 3}, 4, 5, {0, 0, 0, 255}};
  std::vector<PerRectUniforms> records;
  push_rect_records(rect, 1, records);
  ASSERT_EQ(records.size(), 2u);
  const PerRectUniforms& shadow = records[0];
  // The offset moves the shadow by (2, 3) and the spread of 5 pushes every side out, so 100 × 40
  // at (10, 20) becomes 110 × 50 at (7, 18).
  EXPECT_FLOAT_EQ(shadow.origin.x, 10 + 2 - 5);
  EXPECT_FLOAT_EQ(shadow.origin.y, 20 + 3 - 5);
  EXPECT_FLOAT_EQ(shadow.size.x, 110);
  EXPECT_FLOAT_EQ(shadow.size.y, 50);
  // A percentage radius is taken of the shorter side of the record's own box: half of 50 for the
  // grown shadow, half of 40 for the rectangle itself.
  EXPECT_FLOAT_EQ(shadow.corner_radius_top, 25);
  EXPECT_FLOAT_EQ(shadow.drop_shadow_sigma, 4);
  EXPECT_FLOAT_EQ(shadow.drop_shadow_padding_factor, 5);
  EXPECT_FLOAT_EQ(shadow.background_start_color.a, 0);
  const PerRectUniforms& own = records[1];
  EXPECT_FLOAT_EQ(own.corner_radius_top, 20);
  EXPECT_FLOAT_EQ(own.corner_radius_bottom, 20);
  EXPECT_FLOAT_EQ(own.background_start_color.r, 1);
  EXPECT_FLOAT_EQ(own.background_end.x, 1);
  EXPECT_FLOAT_EQ(own.drop_shadow_color.a, 0);
}

// Offset and sigma scale along with the bounds: (10 + 1) * 2 = 22, (10 + 2) * 2 = 24, and a sigma
// of 3 becomes 6.
TEST(RectRecordsTest, ZeroSpreadShadowHasTheRectanglesSizeMovedByTheOffset) {
  scene::Rect rect;
  rect.bounds = {{10, 10}, {30, 20}};
  rect.drop_shadow = DropShadow{{1, 2}, 3, 0, {0, 0, 0, 128}};
  std::vector<PerRectUniforms> records;
  push_rect_records(rect, 2, records);
  // Without a fill or a border, the shadow is all there is to draw.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FLOAT_EQ(records[0].origin.x, 22);
  EXPECT_FLOAT_EQ(records[0].origin.y, 24);
  EXPECT_FLOAT_EQ(records[0].size.x, 40);
  EXPECT_FLOAT_EQ(records[0].size.y, 20);
  EXPECT_FLOAT_EQ(records[0].drop_shadow_sigma, 6);
}

// A border needs a side, a width and a fill to count; each border row that expects 0 lacks exactly
// one of the three.
TEST(RectRecordsTest, OnlyRectanglesWithSomethingToShowAreDrawn) {
  struct Case {
    const char* name;
    Fill background;
    Border border;
    size_t records;
  };
  const Fill grey = Fill::solid({128, 128, 128, 255});
  const Case cases[] = {
      {"nothing", Fill::none(), {}, 0},
      {"a border without sides", Fill::none(), {grey, 2, false, false, false, false}, 0},
      {"a border of no width", Fill::none(), Border::all(0, grey), 0},
      {"a border without a fill", Fill::none(), Border::all(2, Fill::none()), 0},
      {"a bottom border", Fill::none(), {grey, 1, false, false, true, false}, 1},
      {"a background", grey, {}, 1},
  };
  for (const Case& c : cases) {
    scene::Rect rect;
    // The bounds are far from empty, so a count of 0 comes from the fill and border and not from
    // the size.
    rect.bounds = {{0, 0}, {1600, 1000}};
    rect.background = c.background;
    rect.border = c.border;
    std::vector<PerRectUniforms> records;
    push_rect_records(rect, 1, records);
    EXPECT_EQ(records.size(), c.records) << c.name;
  }
}

TEST(RectRecordsTest, CornersBordersAndFillsAtScale) {
  struct Case {
    CornerRadius radius;
    float top;
    float bottom;
  };
  // At scale 2 a radius of 4 becomes 8, and a corner left out of the selection gets 0. The
  // percentage row takes 25% of the shorter side, 20, which is 5 and then 10 in device pixels.
  const Case cases[] = {
      {CornerRadius::pixels(4), 8, 8},
      {CornerRadius::pixels(4, CornerRadius::Corners::Top), 8, 0},
      {CornerRadius::pixels(4, CornerRadius::Corners::Bottom), 0, 8},
      {CornerRadius::percentage(25), 10, 10},
  };
  for (const Case& c : cases) {
    scene::Rect rect;
    rect.bounds = {{0, 0}, {50, 20}};
    rect.corner_radius = c.radius;
    rect.border = {Fill::gradient(Gradient::vertical({0, 0, 0, 255}, {255, 255, 255, 255})),
                   2,
                   true,
                   false,
                   true,
                   false};
    std::vector<PerRectUniforms> records;
    push_rect_records(rect, 2, records);
    ASSERT_EQ(records.size(), 1u);
    const PerRectUniforms& r = records[0];
    EXPECT_FLOAT_EQ(r.corner_radius_top, c.top);
    EXPECT_FLOAT_EQ(r.corner_radius_bottom, c.bottom);
    EXPECT_FLOAT_EQ(r.border_top, 4);
    EXPECT_FLOAT_EQ(r.border_left, 0);
    EXPECT_FLOAT_EQ(r.border_bottom, 4);
    EXPECT_FLOAT_EQ(r.border_right, 0);
    // Gradient points are fractions of the size and stay unscaled.
    EXPECT_FLOAT_EQ(r.border_end.y, 1);
    EXPECT_FLOAT_EQ(r.border_end_color.g, 1);
    EXPECT_FLOAT_EQ(r.background_start_color.a, 0);
  }
}

TEST(ImageRecordTest, OpacityAndTintReachTheShader) {
  const PerGlyphUniforms image = image_record({{1, 2}, {11, 12}}, 2, 0.5f, std::nullopt);
  EXPECT_FLOAT_EQ(image.origin.x, 2);
  EXPECT_FLOAT_EQ(image.size.x, 20);
  EXPECT_FLOAT_EQ(image.opacity, 0.5f);
  // Opacity travels in its own field and is not multiplied into the colour, so the alpha here
  // stays 1 at half opacity.
  EXPECT_FLOAT_EQ(image.color.a, 1);
  // The whole texture, unfaded.
  EXPECT_FLOAT_EQ(image.uv_width, 1);
  EXPECT_FLOAT_EQ(image.uv_height, 1);
  EXPECT_FLOAT_EQ(image.fade_start, image.fade_end);
  const PerGlyphUniforms icon =
      image_record({{1, 2}, {11, 12}}, 1, 0.25f, base::ColorU{255, 0, 0, 255});
  EXPECT_FLOAT_EQ(icon.color.r, 1);
  EXPECT_FLOAT_EQ(icon.color.g, 0);
  EXPECT_FLOAT_EQ(icon.opacity, 0.25f);
}

TEST(GlyphRecordTest, SubPixelVariantAndPlacement) {
  struct Case {
    float x;
    uint8_t variant;
  };
  // Past whole thirds that fit an integer, and at the edges of float, as well.
  const Case cases[] = {{10.4f, 1}, {10.0f, 0},  {10.7f, 2},     {10.9f, 0},
                        {-0.4f, 0}, {-10.4f, 0}, {NAN, 0},       {INFINITY, 0},
                        {3e20f, 2}, {7e18f, 2},  {5592405.5f, 1}};
  // The finite, non-negative small values follow from rounding 3x and taking the remainder by 3:
  // 10.9 gives 32.7, then 33, then 0, so it wraps instead of giving a fourth variant. For
  // 5592405.5 the product 16777216.5 does not fit a float and becomes 16777216, hence 1.
  for (const Case& c : cases) EXPECT_EQ(subpixel_variant(c.x), c.variant) << c.x;

  scene::Glyph glyph;
  glyph.position = {10.4f, 20};
  glyph.color = {255, 255, 255, 255};
  GlyphTextureOffset placement;
  placement.raster_bounds = {{-1, -9}, {6, 2}};
  placement.width = 7;
  placement.height = 11;
  placement.uv[0] = 0.5f;
  // The raster bounds are relative to the glyph's position: x is 10.4 - 1 brought down to 9, y is
  // 20 - 9 = 11.
  const PerGlyphUniforms record = glyph_record(glyph, 1, 1, placement);
  // On whole pixels: the raster holds the third of a pixel.
  EXPECT_FLOAT_EQ(record.origin.x, 9);
  EXPECT_FLOAT_EQ(record.origin.y, 11);
  EXPECT_FLOAT_EQ(record.size.x, 7);
  EXPECT_FLOAT_EQ(record.uv_left, 0.5f);
  // Without a fade every pixel at x >= 0 stays opaque.
  EXPECT_FLOAT_EQ(record.fade_start, 0);
  EXPECT_FLOAT_EQ(record.fade_end, -1);
  glyph.fade = scene::HorizontalFade{30, 40};
  // Fade positions are scaled like other lengths, so 30 and 40 become 60 and 80.
  const PerGlyphUniforms faded = glyph_record(glyph, 2, 1, placement);
  EXPECT_FLOAT_EQ(faded.fade_start, 60);
  EXPECT_FLOAT_EQ(faded.fade_end, 80);
}

}  // namespace
}  // namespace vuvodo::linux_platform
