#include "ui/platform/linux/renderer/glyph_cache.h"

#include <gtest/gtest.h>

#include "ui/platform/linux/renderer/gl_test_fixture.h"

namespace vuvodo::linux_platform {
namespace {

class GlyphCacheTest : public GlTest {
 protected:
  fonts::GlyphKey key(char32_t c, float size) {
    const fonts::FontId hack = font("Hack");
    return {fonts->glyph_for_char(hack, c, false)->glyph_id, hack, size};
  }
  static int coverage_sum(const fonts::RasterizedGlyph& raster) {
    int sum = 0;
    for (size_t i = 3; i < raster.pixels.size(); i += 4) sum += raster.pixels[i];
    return sum;
  }
};

TEST_F(GlyphCacheTest, RepeatsComeFromTheCacheAndVariantsAreApart) {
  GlyphCache cache(fonts::ThinStrokes::Never, fonts);
  const fonts::GlyphKey m = key(U'm', 14);
  auto first = cache.get(m, 0, 1);
  ASSERT_TRUE(first && *first);
  auto again = cache.get(m, 0, 1);
  ASSERT_TRUE(again && *again);
  EXPECT_EQ((*again)->uv[0], (*first)->uv[0]);
  EXPECT_EQ(cache.glyph_count(), 1u);
  auto shifted = cache.get(m, 1, 1);
  auto doubled = cache.get(m, 0, 2);
  ASSERT_TRUE(shifted && *shifted && doubled && *doubled);
  EXPECT_NE((*shifted)->uv[0], (*first)->uv[0]);
  EXPECT_GT((*doubled)->width, (*first)->width);
  EXPECT_EQ(cache.glyph_count(), 3u);
  // A space has no image and is not stored.
  auto space = cache.get(key(U' ', 14), 0, 1);
  ASSERT_TRUE(space);
  EXPECT_FALSE(*space);
  EXPECT_EQ(cache.glyph_count(), 3u);
}

// Thin strokes are emulated by not emboldening the outline, which platform smoothing does.
TEST_F(GlyphCacheTest, ThinStrokesDrawLighterAndAChangeRebuildsTheCache) {
  const fonts::GlyphKey m = key(U'm', 14);
  auto thin = store->rasterize_glyph(m.font_id, m.glyph_id, 14, {1, 1}, 0,
                                     fonts::uses_thin_strokes(fonts::ThinStrokes::Always, 1),
                                     fonts::CanvasFormat::Rgba8);
  auto regular = store->rasterize_glyph(m.font_id, m.glyph_id, 14, {1, 1}, 0,
                                        fonts::uses_thin_strokes(fonts::ThinStrokes::Never, 1),
                                        fonts::CanvasFormat::Rgba8);
  ASSERT_TRUE(thin && regular);
  EXPECT_LT(coverage_sum(*thin), coverage_sum(*regular));

  GlyphCache cache(fonts::ThinStrokes::Never, fonts);
  ASSERT_TRUE(cache.get(m, 0, 1));
  EXPECT_EQ(cache.atlas_count(), 1u);
  cache.update_config(fonts::ThinStrokes::Never);
  EXPECT_EQ(cache.glyph_count(), 1u);
  cache.update_config(fonts::ThinStrokes::Always);
  EXPECT_EQ(cache.glyph_count(), 0u);
  EXPECT_EQ(cache.atlas_count(), 0u);
  EXPECT_EQ(cache.thin_strokes(), fonts::ThinStrokes::Always);
  ASSERT_TRUE(cache.get(m, 0, 1));
  EXPECT_EQ(cache.glyph_count(), 1u);
}

// At 1300 pixels one capital fills an atlas. With a bound of two atlases a new glyph reclaims
// the atlas used least recently, never one the current frame draws from.
TEST_F(GlyphCacheTest, AtlasesAreBoundedAndTheLeastRecentlyUsedIsReclaimed) {
  GlyphCache cache(fonts::ThinStrokes::Never, fonts, 2);
  auto texture_of = [&](char32_t c) -> std::optional<TextureId> {
    auto placed = cache.get(key(c, 1300), 0, 1);
    if (!placed || !*placed) return std::nullopt;
    return (*placed)->texture;
  };
  cache.begin_frame();
  const auto a = texture_of(U'A');
  cache.begin_frame();
  const auto b = texture_of(U'B');
  ASSERT_TRUE(a && b);
  EXPECT_NE(*a, *b);
  EXPECT_EQ(cache.atlas_count(), 2u);

  cache.begin_frame();
  const auto c = texture_of(U'C');
  ASSERT_TRUE(c);
  EXPECT_EQ(*c, *a);
  EXPECT_EQ(cache.atlas_count(), 2u);
  EXPECT_EQ(cache.glyph_count(), 2u);
  EXPECT_EQ(texture_of(U'B'), b);
  // Both atlases now serve this frame: another glyph is refused rather than drawn over them.
  EXPECT_FALSE(cache.get(key(U'D', 1300), 0, 1));
  EXPECT_EQ(cache.atlas_count(), 2u);
}

}  // namespace
}  // namespace vuvodo::linux_platform
