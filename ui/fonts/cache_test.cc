/*
 * Checks the font memo against a fake store that counts its calls, which tells an answer kept in
 * the memo from one asked for again. The fixture gives every test that uses it a new store and a
 * new cache sharing it; such a test questions the cache, then compares answers, call counts or
 * both. The last test needs neither and checks the thin-strokes decision alone.
 */
#include "ui/fonts/cache.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "ui/fonts/fake_font_platform.h"

namespace vuvodo::fonts {
namespace {

// The numbers matter: the fake store adds the font's number to the character to form a glyph id,
// so an id shows which font answered.
constexpr FontId kLatin{0};
constexpr FontId kCjk{1};
constexpr FontId kEmoji{2};

class CacheTest : public ::testing::Test {
 protected:
  // Both fallbacks cover the Han character, so its answer depends on their order. `cache` is
  // already built when this body runs, but it shares the store and sees these fonts.
  CacheTest() {
    platform->fonts[kLatin] = {U"mab", {kCjk, kEmoji}};
    platform->fonts[kCjk] = {U"漢", {}};
    platform->fonts[kEmoji] = {U"😀漢", {}};
    platform->families[FamilyId{0}] = kLatin;
  }
  std::shared_ptr<FakeFontPlatform> platform = std::make_shared<FakeFontPlatform>();
  Cache cache{platform};
};

TEST_F(CacheTest, FallbackTakesTheFirstFontThatHasTheCharacterAndIsMemoised) {
  EXPECT_EQ(cache.glyph_for_char(kLatin, U'漢', true), (GlyphAndFont{U'漢' + 1, kCjk}));
  EXPECT_EQ(cache.glyph_for_char(kLatin, U'😀', true), (GlyphAndFont{U'😀' + 2, kEmoji}));
  const int asked = platform->calls("glyph_for_char");
  // A memo hit answers whatever the flag says.
  EXPECT_EQ(cache.glyph_for_char(kLatin, U'漢', false), (GlyphAndFont{U'漢' + 1, kCjk}));
  EXPECT_EQ(platform->calls("glyph_for_char"), asked);
}

TEST_F(CacheTest, MissWithoutFallbackIsStoredAsNone) {
  EXPECT_EQ(cache.glyph_for_char(kLatin, U'漢', false), std::nullopt);
  // The miss above is stored under font and character without the flag, so allowing fallback now
  // changes nothing. 'z' below is a new key and does reach the fallback list.
  EXPECT_EQ(cache.glyph_for_char(kLatin, U'漢', true), std::nullopt);
  EXPECT_EQ(platform->calls("fallback_fonts"), 0);
  EXPECT_EQ(cache.glyph_for_char(kLatin, U'z', true), std::nullopt);
  EXPECT_EQ(platform->calls("fallback_fonts"), 1);
}

TEST_F(CacheTest, MetricQueriesAreScaledByTheSizeAndAskedOnce) {
  // Advance of glyph 'a' is 'a' (97) units at 1000 units per em.
  for (int i = 0; i < 3; ++i) {
    const Vector2F advance = *cache.glyph_advance(kLatin, 97, 20);
    EXPECT_FLOAT_EQ(advance.x, 1.94f);
    EXPECT_EQ(advance.y, 0);
  }
  // Units 10..100 by -100..500, times 100/1000, give 1..10 by -10..50.
  EXPECT_EQ(*cache.glyph_typographic_bounds(kLatin, 90, 100), (RectF{{1, -10}, {10, 50}}));
  EXPECT_EQ(platform->calls("glyph_advance"), 1);
  EXPECT_EQ(platform->calls("font_metrics"), 1);
}

TEST_F(CacheTest, ErrorsAreMemoisedAndRepeated) {
  platform->advance_error = "no such glyph";
  EXPECT_EQ(cache.glyph_advance(kLatin, 5, 12).error().message(), "no such glyph");
  EXPECT_EQ(cache.glyph_advance(kLatin, 5, 12).error().message(), "no such glyph");
  EXPECT_EQ(platform->calls("glyph_advance"), 1);
}

TEST_F(CacheTest, RasterBoundsAreKeyedByScaleButNotByThinStrokes) {
  const GlyphKey key{7, kLatin, 13};
  ASSERT_TRUE(cache.glyph_raster_bounds(key, {1, 1}, ThinStrokes::OnLowDpiDisplays));
  EXPECT_TRUE(platform->last_thin_strokes);
  ASSERT_TRUE(cache.glyph_raster_bounds(key, {1, 1}, ThinStrokes::Never));
  EXPECT_EQ(platform->calls("glyph_raster_bounds"), 1);
  // A new scale is a new key, so the setting is resolved again: 2 is not below 1.5, hence false.
  ASSERT_TRUE(cache.glyph_raster_bounds(key, {2, 2}, ThinStrokes::OnLowDpiDisplays));
  EXPECT_FALSE(platform->last_thin_strokes);
  ASSERT_TRUE(cache.glyph_raster_bounds({7, kLatin, NAN}, {1, 1}, ThinStrokes::Never));
  ASSERT_TRUE(cache.glyph_raster_bounds({7, kLatin, NAN}, {1, 1}, ThinStrokes::Never));
  // Scale 1, scale 2 and the NaN size make three; the second NaN call is a hit because the keys
  // treat NaN as equal to NaN.
  EXPECT_EQ(platform->calls("glyph_raster_bounds"), 3);
}

TEST_F(CacheTest, EmWidthIsTheWidthOfTheDefaultFacesM) {
  // Bounds of glyph 'm' (109) run from 10 to 119 units.
  EXPECT_FLOAT_EQ(cache.em_width(FamilyId{0}, 13), 109 * 13 / 1000.0f);
  cache.em_width(FamilyId{0}, 14);
  EXPECT_EQ(platform->calls("select_font"), 1);
}

TEST_F(CacheTest, ThreadsRacingForOneEntryAllGetTheSameAnswer) {
  std::vector<std::thread> threads;
  // Sized up front so that each thread writes its own element without a reallocation.
  std::vector<std::optional<GlyphAndFont>> answers(8);
  for (int i = 0; i < 8; ++i) {
    threads.emplace_back([&, i] {
      // No font covers these 200 characters, so the threads also race to store misses. Call counts
      // go unchecked because two threads may compute the same entry.
      for (char32_t c = 0x4e00; c < 0x4e00 + 200; ++c) cache.glyph_for_char(kLatin, c, true);
      answers[i] = cache.glyph_for_char(kLatin, U'漢', true);
    });
  }
  for (auto& thread : threads) thread.join();
  for (const auto& answer : answers) EXPECT_EQ(answer, (GlyphAndFont{U'漢' + 1, kCjk}));
}

TEST(ThinStrokesTest, DecisionByScale) {
  struct Case {
    ThinStrokes setting;
    float scale;
    bool thin;
  };
  for (const Case& c : std::vector<Case>{{ThinStrokes::Never, 1, false},
                                         {ThinStrokes::Always, 2, true},
                                         {ThinStrokes::OnLowDpiDisplays, 1.49f, true},
                                         {ThinStrokes::OnLowDpiDisplays, 1.5f, false},
                                         {ThinStrokes::OnHighDpiDisplays, 1.5f, true},
                                         {ThinStrokes::OnLowDpiDisplays, NAN, false},
                                         {ThinStrokes::OnHighDpiDisplays, NAN, false}}) {
    EXPECT_EQ(uses_thin_strokes(c.setting, c.scale), c.thin)
        << static_cast<int>(c.setting) << " at " << c.scale;
  }
}

}  // namespace
}  // namespace vuvodo::fonts
