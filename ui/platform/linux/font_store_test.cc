/*
 * Checks FontStore, partly through the fonts::Cache in front of it, against real fonts: metrics,
 * face selection, fallback, family lookup, loading errors and rasterised pixels. The suite loads
 * four Hack files from memory once, and its tests share that store and cache. State therefore
 * carries over between tests: a character already resolved through fallback is remembered, and
 * family ids keep counting up. The tests need Hack, the DejaVu families, a CJK font and Noto's
 * colour emoji to be installed.
 */
#include "ui/platform/linux/font_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/read_file.h"
#include "ui/fonts/cache.h"

namespace vuvodo::linux_platform {
namespace {

using fonts::FamilyId;
using fonts::FontId;
using fonts::Properties;
using fonts::Style;
using fonts::Weight;

// A font file's bytes; empty when it is missing, which the font store then refuses.
std::string read_file(const std::string& path) {
  return base::read_file(path, 64 << 20).value_or("");
}

const std::string kHackDir = "/usr/share/fonts/truetype/hack/";

// One store for the whole suite: opening fontconfig and the font files once keeps it quick.
class FontStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    store = std::make_shared<FontStore>();
    cache = std::make_shared<fonts::Cache>(store);
    // Regular is deliberately not first here, so a selection that merely took the first face would
    // return Italic and fail.
    for (const char* file :
         {"Hack-Italic.ttf", "Hack-Bold.ttf", "Hack-Regular.ttf", "Hack-BoldItalic.ttf"}) {
      hack_files.push_back(read_file(kHackDir + file));
    }
    // The views point into hack_files, so they are made after the last push_back, which could have
    // moved the strings.
    std::vector<std::string_view> views(hack_files.begin(), hack_files.end());
    hack = *store->load_family_from_bytes("Hack", views);
    hack_regular = cache->select_font(hack, {});
  }
  static void TearDownTestSuite() {
    // The cache was built on the store and is released before it.
    cache.reset();
    store.reset();
  }

  // Returns the PostScript name of the face, such as "Hack-Bold", which tells apart faces of one
  // family.
  static std::string family_of(FontId font) {
    return FT_Get_Postscript_Name(store->face(font)->ft_face());
  }

  static inline std::shared_ptr<FontStore> store;
  static inline std::shared_ptr<fonts::Cache> cache;
  static inline std::vector<std::string> hack_files;
  static inline FamilyId hack{};
  static inline FontId hack_regular{};
};

// At size 13 the advance is 1233 * 13 / 2048, or 7.83, which rounds to 8. The height is (1901 +
// 483) * 13 / 2048, or 15.13, which rounds up to 16.
TEST_F(FontStoreTest, HackMetricsGiveTheTerminalCellSize) {
  const fonts::FontMetrics metrics = cache->metrics(hack_regular);
  EXPECT_EQ(metrics.units_per_em, 2048u);
  EXPECT_EQ(metrics.ascent, 1901);
  EXPECT_EQ(metrics.descent, -483);
  EXPECT_EQ(metrics.line_gap, 0);

  // Width: the 'm' advance, rounded; height: ascent - descent + gap at the size, rounded up.
  const auto m = cache->glyph_for_char(hack_regular, U'm', false);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->font_id, hack_regular);
  const float advance = cache->glyph_advance(hack_regular, m->glyph_id, 13)->x;
  EXPECT_FLOAT_EQ(advance, 1233 * 13 / 2048.0f);
  const float scale = 13 / static_cast<float>(metrics.units_per_em);
  // descent is negative, so subtracting it adds the part below the baseline. The leading ratio is
  // 1 and leaves the height as it is.
  const float height = std::ceil((1.2f / 1.2f) * (metrics.ascent * scale - metrics.descent * scale +
                                                  metrics.line_gap * scale));
  EXPECT_EQ(std::round(advance), 8);
  EXPECT_EQ(height, 16);
}

TEST_F(FontStoreTest, EmWidthIsTheMBoundsWidth) {
  const auto m = cache->glyph_for_char(hack_regular, U'm', false);
  const RectF bounds = *cache->glyph_typographic_bounds(hack_regular, m->glyph_id, 13);
  EXPECT_GT(bounds.max.x - bounds.min.x, 6);
  EXPECT_LT(bounds.max.x - bounds.min.x, 8);
  // em_width takes the family and must agree with the drawn width of the 'm', not with its advance
  // of 7.83.
  EXPECT_FLOAT_EQ(cache->em_width(hack, 13), bounds.max.x - bounds.min.x);
}

// Hack has only normal and bold weights, so the others go to a neighbour: Black to Bold, Medium
// and Thin to Regular. It has no oblique face either, and the italic one stands in.
TEST_F(FontStoreTest, SelectionFollowsStyleAndWeight) {
  struct Case {
    Properties wanted;
    std::string face;
  };
  for (const Case& c : std::vector<Case>{
           {{Style::Normal, Weight::Normal}, "Hack-Regular"},
           {{Style::Normal, Weight::Bold}, "Hack-Bold"},
           {{Style::Normal, Weight::Black}, "Hack-Bold"},
           {{Style::Normal, Weight::Medium}, "Hack-Regular"},
           {{Style::Normal, Weight::Thin}, "Hack-Regular"},
           {{Style::Italic, Weight::Normal}, "Hack-Italic"},
           {{Style::Oblique, Weight::Bold}, "Hack-BoldItalic"},
       }) {
    EXPECT_EQ(family_of(cache->select_font(hack, c.wanted)), c.face)
        << static_cast<int>(c.wanted.style) << "/" << static_cast<int>(c.wanted.weight);
  }
}

TEST_F(FontStoreTest, FallbackFindsCjkAndColourEmoji) {
  const auto han = cache->glyph_for_char(hack_regular, U'漢', true);
  ASSERT_TRUE(han);
  EXPECT_NE(han->font_id, hack_regular);
  // Glyph 0 is the font's missing-glyph box, so a fallback that returned it would have found
  // nothing.
  EXPECT_NE(han->glyph_id, 0u);
  const auto emoji = cache->glyph_for_char(hack_regular, U'😀', true);
  ASSERT_TRUE(emoji);
  EXPECT_TRUE(store->face(emoji->font_id)->is_color());
  // Without fallback the memo answers as before; a fresh question has no glyph.
  EXPECT_EQ(cache->glyph_for_char(hack_regular, U'漢', false), han);
  // This character must not be looked up with fallback earlier in the suite: the shared cache
  // would then remember an answer and this would no longer be nullopt.
  EXPECT_EQ(cache->glyph_for_char(hack_regular, U'字', false), std::nullopt);
  // A font that fallback found has a cascade of its own.
  const auto from_cjk = cache->glyph_for_char(han->font_id, U'😀', true);
  ASSERT_TRUE(from_cjk);
  // Starting from the CJK font must lead to the same emoji font as starting from Hack.
  EXPECT_EQ(from_cjk->font_id, emoji->font_id);
}

TEST_F(FontStoreTest, FamiliesByNameMatchOnlyThatFamily) {
  // Names are tried in order, and an unknown one is passed over for the next.
  auto first = store->load_font_family({"No Such Family Anywhere", "DejaVu Sans Mono"});
  ASSERT_TRUE(first) << first.error().message();
  EXPECT_EQ(store->load_family_name_from_id(*first), "DejaVu Sans Mono");
  auto again = store->load_font_family({"DejaVu Sans Mono"});
  // Asking again for a family that is already loaded gives back its id.
  EXPECT_EQ(again, first);
  auto next = store->load_font_family({"DejaVu Serif"});
  ASSERT_TRUE(next);
  // The failed name took an id; the repeat took none.
  EXPECT_EQ(static_cast<std::size_t>(*next), static_cast<std::size_t>(*first) + 1);

  // Only when no name matches does the call fail, and the message then lists the names in the
  // order asked.
  auto missing = store->load_font_family({"No Such Family Anywhere", "Nor This"});
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().message(),
            "could not find a non-empty font family matching one of the given names "
            "[\"No Such Family Anywhere\", \"Nor This\"]");
}

TEST_F(FontStoreTest, BadFontBytesAreRejected) {
  EXPECT_EQ(store->load_family_from_bytes("Junk", {"not a font", ""}).error().message(),
            "Unable to parse font bytes into font");
  // These bytes are a real font, so they get past parsing and fail on the separate demand for an
  // 'm'.
  const std::string emoji = read_file("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf");
  EXPECT_EQ(store->load_family_from_bytes("Emoji", {emoji}).error().message(),
            "font must contain a glyph for the 'm' character");
}

TEST_F(FontStoreTest, InstalledFamiliesAreListedOnceWithTheirSpacing) {
  const auto all = store->load_all_fonts();
  auto find = [&](const std::string& name) {
    return std::find_if(all.begin(), all.end(),
                        [&](const auto& info) { return info.family_name == name; });
  };
  ASSERT_NE(find("Hack"), all.end());
  EXPECT_TRUE(find("Hack")->is_monospace);
  ASSERT_NE(find("DejaVu Sans"), all.end());
  EXPECT_FALSE(find("DejaVu Sans")->is_monospace);
  // Hack's directory holds several faces of the family, and the list must merge them into one
  // entry.
  EXPECT_EQ(std::count_if(all.begin(), all.end(),
                          [](const auto& info) { return info.family_name == "Hack"; }),
            1);
}

TEST_F(FontStoreTest, GlyphRasterBounds) {
  const auto m = cache->glyph_for_char(hack_regular, U'm', false);
  // Thin strokes are on, so the outline is measured without the added weight.
  const RectI bounds = *store->glyph_raster_bounds(hack_regular, m->glyph_id, 13, {1, 1}, true);
  // About 6 pixels wide and the x-height tall, above the baseline, grown by one.
  EXPECT_GE(bounds.width(), 7);
  EXPECT_LE(bounds.width(), 9);
  EXPECT_LE(bounds.max.y, 1);
  // y grows downwards, so the top of a letter standing on the baseline is negative.
  EXPECT_LT(bounds.min.y, -6);
  const RectI doubled = *store->glyph_raster_bounds(hack_regular, m->glyph_id, 13, {2, 2}, true);
  // Rounding outwards and the one added pixel do not double with the scale. Ink from 0.5 to 7.3
  // gives a width of 8 + 1 = 9; doubled, it runs from 1 to 14.6 and gives 14 + 1 = 15, exactly 9 *
  // 2 - 3.
  EXPECT_GE(doubled.width(), bounds.width() * 2 - 3);

  const auto space = cache->glyph_for_char(hack_regular, U' ', false);
  // A space has no outline, and its empty box is not grown.
  EXPECT_EQ(*store->glyph_raster_bounds(hack_regular, space->glyph_id, 13, {1, 1}, true), RectI{});
}

TEST_F(FontStoreTest, RasterisedMaskIsWhiteCoverage) {
  const auto m = cache->glyph_for_char(hack_regular, U'm', false);
  const auto glyph = *store->rasterize_glyph(hack_regular, m->glyph_id, 13, {1, 1}, 0, false,
                                             fonts::CanvasFormat::Rgba8);
  EXPECT_FALSE(glyph.is_emoji);
  // Rows are packed with no padding: four bytes for each pixel.
  ASSERT_EQ(glyph.pixels.size(), static_cast<std::size_t>(glyph.width * glyph.height * 4));
  int covered = 0;
  for (std::size_t i = 0; i < glyph.pixels.size(); i += 4) {
    // Red is 255 even in uncovered pixels, since only alpha carries the shape.
    EXPECT_EQ(glyph.pixels[i], 255);
    if (glyph.pixels[i + 3] > 128) ++covered;
  }
  EXPECT_GT(covered, 10);
  // The sub-pixel variants shift the same outline right.
  const auto shifted = *store->rasterize_glyph(hack_regular, m->glyph_id, 13, {1, 1}, 2, false,
                                               fonts::CanvasFormat::Rgba8);
  // The width already includes a spare column, so a shift of two thirds of a pixel changes the
  // pixels but not the size.
  EXPECT_EQ(shifted.width, glyph.width);
  EXPECT_NE(shifted.pixels, glyph.pixels);
}

TEST_F(FontStoreTest, ColourEmojiIsScaledWithStraightAlpha) {
  const auto emoji = cache->glyph_for_char(hack_regular, U'😀', true);
  const auto glyph = *store->rasterize_glyph(emoji->font_id, emoji->glyph_id, 16, {1, 1}, 0, false,
                                             fonts::CanvasFormat::Rgba8);
  EXPECT_TRUE(glyph.is_emoji);
  // Scaled from the large strike to about the font size.
  EXPECT_GE(glyph.width, 15);
  EXPECT_LE(glyph.width, 22);
  EXPECT_GE(glyph.height, 15);
  EXPECT_LE(glyph.height, 22);
  // The face is yellow: opaque pixels with red and green high and blue low, kept unmultiplied
  // at the soft edge too.
  int yellow = 0;
  int soft_and_bright = 0;
  for (std::size_t i = 0; i < glyph.pixels.size(); i += 4) {
    const uint8_t* p = &glyph.pixels[i];
    // The order is RGBA. The strike is BGRA, so a missed swap would make the face blue and leave
    // this count at zero.
    if (p[3] == 255 && p[0] > 200 && p[1] > 150 && p[2] < 100) ++yellow;
    // A premultiplied colour cannot exceed its alpha, so below an alpha of 128 a channel above 150
    // is possible only with straight alpha.
    if (p[3] > 0 && p[3] < 128 && std::max({p[0], p[1], p[2]}) > 150) ++soft_and_bright;
  }
  EXPECT_GT(yellow, 20);
  EXPECT_GT(soft_and_bright, 0);
}

}  // namespace
}  // namespace vuvodo::linux_platform
