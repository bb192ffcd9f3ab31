/*
 * Pins the contrast arithmetic and the choices built on it with exact colours. The expected values
 * depend on the rounding of the darker and lighter variants and on which side of the black or
 * white switch a background falls, so a small change to either shows up here.
 */
#include "base/contrast.h"

#include <gtest/gtest.h>

namespace base {
namespace {

using base::ColorU;

constexpr ColorU kWhite{255, 255, 255, 255};
constexpr ColorU kBlack{0, 0, 0, 255};

TEST(ContrastRatio, Extremes) {
  // This is 1.05 / 0.05, which in float arithmetic lands just under 21.
  EXPECT_FLOAT_EQ(contrast_ratio(kWhite, kBlack), 20.999998f);
  EXPECT_EQ(contrast_ratio(kBlack, kWhite), contrast_ratio(kWhite, kBlack));
  EXPECT_EQ(contrast_ratio(ColorU{12, 200, 90, 255}, ColorU{12, 200, 90, 255}), 1.0f);
  EXPECT_NEAR(contrast_ratio(ColorU{255, 0, 0, 255}, kWhite), 3.998f, 0.001f);
}

TEST(OnBackground, Cases) {
  struct Case {
    ColorU foreground;
    ColorU background;
    ColorU readable;
  };
  // Red on white fails at about 3.998, and its darker variant 123 wins. Black on black takes the
  // lighter variant 128. For grey 128 on 120 the variants 62 and 192 both reach only about 2.4, so
  // black is used, with alpha 200 kept.
  const Case cases[] = {
      {{255, 0, 0, 255}, kWhite, {123, 0, 0, 255}},
      {kWhite, kWhite, kBlack},
      {kBlack, kBlack, {128, 128, 128, 255}},
      {{128, 128, 128, 200}, {120, 120, 120, 255}, {0, 0, 0, 200}},
      {kBlack, kWhite, kBlack},
  };
  for (const auto& c : cases) {
    const ColorU got = on_background(c.foreground, c.background);
    // The channels are cast because a uint8_t would be streamed as a character, not a number.
    EXPECT_EQ(got, c.readable) << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                               << int(got.a);
  }
}

// Greys 117 and 118 lie on either side of the point where black starts to beat white, at a
// luminance of about 0.179.
TEST(PickBestForegroundColor, LastResortAndTies) {
  const ColorU failing_a{110, 110, 110, 255};
  const ColorU failing_b{125, 125, 125, 255};
  EXPECT_EQ(pick_best_foreground_color({117, 117, 117, 255}, failing_a, failing_b), kWhite);
  EXPECT_EQ(pick_best_foreground_color({118, 118, 118, 255}, failing_a, failing_b), kBlack);
  const ColorU first{250, 250, 250, 255};
  const ColorU second{250, 250, 250, 128};  // same ratio, told apart by alpha
  EXPECT_EQ(pick_best_foreground_color(kBlack, first, second), second);
  EXPECT_EQ(pick_best_foreground_color(kBlack, kWhite, ColorU{20, 20, 20, 255}), kWhite);
}

}  // namespace
}  // namespace base
