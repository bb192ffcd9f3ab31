#include "ui/platform/linux/renderer/atlas.h"

#include <gtest/gtest.h>

#include "ui/platform/linux/renderer/gl_test_fixture.h"

namespace vuvodo::linux_platform {
namespace {

fonts::RasterizedGlyph raster(int32_t width, int32_t height) {
  fonts::RasterizedGlyph glyph;
  glyph.width = width;
  glyph.height = height;
  glyph.stride = width * 4;
  glyph.pixels.assign(static_cast<size_t>(glyph.stride) * height, 255);
  glyph.bounds = {{0, -height}, {width, 0}};
  return glyph;
}

class AtlasTest : public GlTest {};

TEST_F(AtlasTest, AnImageAsTallAsTheAtlasNeverFits) {
  struct Case {
    int32_t width;
    int32_t height;
    bool fits;
  };
  const Case cases[] = {{1024, 20, true}, {20, 1023, true}, {20, 1024, false}, {1025, 1, false}};
  for (const Case& c : cases) {
    Atlas atlas(Atlas::kSize, 0, AtlasKind::Mask);
    auto inserted = atlas.insert(raster(c.width, c.height));
    EXPECT_EQ(std::holds_alternative<GlyphTextureOffset>(inserted), c.fits)
        << c.width << "x" << c.height;
    if (!c.fits) {
      EXPECT_EQ(std::get<AtlasInsertError>(inserted), AtlasInsertError::TooLarge);
    }
  }
}

TEST_F(AtlasTest, ShelvesLeaveOnePixelGapsAndFillUp) {
  Atlas atlas(Atlas::kSize, 3, AtlasKind::Color);
  auto first = std::get<GlyphTextureOffset>(atlas.insert(raster(512, 100)));
  auto second = std::get<GlyphTextureOffset>(atlas.insert(raster(511, 50)));
  EXPECT_FLOAT_EQ(second.uv[0], 513.0f / 1024);
  EXPECT_FLOAT_EQ(second.uv[1], 0);
  EXPECT_EQ(second.texture, 3);
  // No room left in the row: the next row starts below the tallest image and its gap.
  auto third = std::get<GlyphTextureOffset>(atlas.insert(raster(10, 10)));
  EXPECT_FLOAT_EQ(third.uv[0], 0);
  EXPECT_FLOAT_EQ(third.uv[1], 101.0f / 1024);
  EXPECT_FLOAT_EQ(first.uv[2], 0.5f);
  // Rows of 100 from y = 112 down to 920; the next row, at 1021, has three pixels left, and an
  // image may not reach the bottom row.
  int placed = 0;
  while (std::holds_alternative<GlyphTextureOffset>(atlas.insert(raster(1024, 100)))) ++placed;
  EXPECT_EQ(placed, 9);
  EXPECT_TRUE(std::holds_alternative<GlyphTextureOffset>(atlas.insert(raster(1, 2))));
  EXPECT_EQ(std::get<AtlasInsertError>(atlas.insert(raster(1, 3))), AtlasInsertError::Full);
  atlas.clear();
  EXPECT_TRUE(std::holds_alternative<GlyphTextureOffset>(atlas.insert(raster(1024, 1000))));
}

}  // namespace
}  // namespace vuvodo::linux_platform
