/*
 * Pins down the arithmetic of fills with exact channel values: truncation, saturation, rounded-up
 * blend weights and the kind of fill each operation returns. Single colours are tested first, then
 * whole fills, whose expected values follow from the same rules. The contrast test checks only the
 * direction of the change and the alpha.
 */
#include "app/settings/theme/fill.h"

#include <gtest/gtest.h>

namespace vorn::theme {
namespace {

constexpr base::ColorU kBlack{0, 0, 0, 255};
constexpr base::ColorU kWhite{255, 255, 255, 255};

base::ColorU with_alpha(base::ColorU c, uint8_t a) {
  c.a = a;
  return c;
}

TEST(FillTest, WithOpacityTruncatesAndSaturates) {
  struct Case {
    uint8_t alpha;
    uint8_t percent;
    uint8_t expected;
  };
  // 90% of 255 is 229.5 and gives 229, which rounding would make 230. The case of 200 at 255%
  // reaches 510 and stops at 255.
  const Case cases[] = {{255, 90, 229}, {255, 60, 153}, {255, 40, 102},  {255, 30, 76},
                        {255, 20, 51},  {200, 0, 0},    {200, 255, 255}, {100, 150, 150}};
  for (const auto& c : cases) {
    // Both stops share one alpha but differ in colour, so the comparison also shows that each stop
    // is scaled and its colour left alone.
    const Fill fill = VerticalGradient{with_alpha(kBlack, c.alpha), with_alpha(kWhite, c.alpha)};
    const Fill faded = fill.with_opacity(c.percent);
    EXPECT_EQ(
        faded,
        (Fill(VerticalGradient{with_alpha(kBlack, c.expected), with_alpha(kWhite, c.expected)})))
        << int(c.alpha) << " at " << int(c.percent);
  }
}

TEST(FillTest, IntoSolidKeepsASolidAndAveragesAGradientOpaque) {
  EXPECT_EQ(Fill::solid({1, 2, 3, 40}).into_solid(), (base::ColorU{1, 2, 3, 40}));
  // The mean of 0 and 255 is 127.5, cut to 0x7f. The stops' alphas of 10 and 20 play no part in
  // the result's 255.
  EXPECT_EQ(Fill(VerticalGradient{with_alpha(kBlack, 10), with_alpha(kWhite, 20)}).into_solid(),
            (base::ColorU{0x7f, 0x7f, 0x7f, 255}));
  EXPECT_EQ(Fill(HorizontalGradient{{10, 20, 30, 0}, {21, 41, 61, 0}}).into_solid(),
            (base::ColorU{15, 30, 45, 255}));
}

TEST(FillTest, BlendsColoursByTheOverlaysRoundedUpWeight) {
  struct Case {
    const char* what;
    base::ColorU base;
    base::ColorU overlay;
    base::ColorU expected;
  };
  // At alpha 254 the weight rounds up from 99.6% to 1, so nothing of the base colour remains, yet
  // the alpha is still averaged: (100 + 254) / 2 is 177. At alpha 1 the weight is 0.01, and 2.55
  // is cut to 2.
  const Case cases[] = {
      {"alpha 51 weighs 0.2", kBlack, with_alpha(kWhite, 51), {0x33, 0x33, 0x33, 255}},
      {"alpha 128 weighs 0.51", kBlack, with_alpha(kWhite, 128), {130, 130, 130, 255}},
      {"translucent base", with_alpha(kBlack, 100), with_alpha(kWhite, 51), {0x33, 0x33, 0x33, 75}},
      {"transparent base", with_alpha(kBlack, 0), with_alpha(kWhite, 1), with_alpha(kWhite, 1)},
      {"transparent overlay", {9, 8, 7, 6}, with_alpha(kWhite, 0), {9, 8, 7, 6}},
      {"opaque overlay", {9, 8, 7, 6}, kWhite, kWhite},
      {"alpha 254 replaces the colour",
       with_alpha(kBlack, 100),
       with_alpha(kWhite, 254),
       {255, 255, 255, 177}},
      {"alpha 254 over opaque", kBlack, with_alpha(kWhite, 254), {255, 255, 255, 255}},
      {"alpha 1 weighs 0.01", kBlack, with_alpha(kWhite, 1), {2, 2, 2, 255}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(blend_colors(c.base, c.overlay), c.expected) << c.what;
  }
}

TEST(FillTest, BlendPicksTheResultingVariant) {
  // Alpha 51 weighs exactly 0.2, which keeps the expected values below easy to work out.
  const base::ColorU red51{255, 0, 0, 51};
  const base::ColorU blue51{0, 0, 255, 51};
  const Fill vertical = VerticalGradient{kBlack, kWhite};
  const Fill horizontal = HorizontalGradient{red51, blue51};
  struct Case {
    const char* what;
    Fill base;
    Fill overlay;
    Fill expected;
  };
  // In the last case the black-to-white base flattens to 127. Red over it gives 255 * 0.2 + 127 *
  // 0.8 = 152.6, cut to 152, and the other channels give 101.6, cut to 101.
  const Case cases[] = {
      {"solid over solid", Fill::solid(kBlack), Fill::solid(with_alpha(kWhite, 51)),
       Fill::solid({0x33, 0x33, 0x33, 255})},
      {"gradient over solid", Fill::solid(kBlack), horizontal,
       HorizontalGradient{{51, 0, 0, 255}, {0, 0, 51, 255}}},
      {"solid over vertical stays vertical", vertical, Fill::solid(with_alpha(kWhite, 51)),
       VerticalGradient{{51, 51, 51, 255}, {255, 255, 255, 255}}},
      {"same variant stop by stop", vertical, VerticalGradient{with_alpha(kWhite, 51), kBlack},
       VerticalGradient{{51, 51, 51, 255}, kBlack}},
      {"other variant flattens the base", vertical, horizontal,
       HorizontalGradient{{152, 101, 101, 255}, {101, 101, 152, 255}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.base.blend(c.overlay), c.expected) << c.what;
  }
}

TEST(FillTest, OnBackgroundKeepsTheVariantAndReadsOnTheFlattenedBackground) {
  // Mid greys read poorly on the near-white background, whose stops average to 247, so they have
  // to change. The alpha of 200 would expose a result that was made opaque.
  const Fill grey = HorizontalGradient{{0x77, 0x77, 0x77, 200}, {0x80, 0x80, 0x80, 200}};
  // On near-white every stop turns dark; the alpha of each stop stays.
  const Fill on_white = grey.on_background(VerticalGradient{kWhite, {0xf0, 0xf0, 0xf0, 255}});
  // std::get throws if the result is no longer a horizontal gradient, which fails the test.
  const auto& stops = std::get<HorizontalGradient>(on_white.variant());
  EXPECT_LT(stops.left.r, 0x77);
  EXPECT_EQ(stops.left.a, 200);
  EXPECT_EQ(stops.right.a, 200);
  // A colour that already reads well is kept.
  EXPECT_EQ(Fill::solid(kWhite).on_background(Fill::solid(kBlack)), Fill::solid(kWhite));
}

}  // namespace
}  // namespace vorn::theme
