#include "app/terminal/model/session/palette.h"

#include <gtest/gtest.h>

#include "app/settings/theme/vorn_theme_config.h"

namespace vorn::terminal {
namespace {

Colors theme_colors() {
  Colors c;
  c.foreground = {200, 200, 200, 128};
  c.background = {10, 20, 30, 255};
  for (uint8_t k = 0; k < 8; ++k) {
    c.normal[k] = {static_cast<uint8_t>(100 + k), 0, 0, 255};
    c.bright[k] = {0, static_cast<uint8_t>(100 + k), 0, 255};
  }
  return c;
}

TEST(Palette, CubeRampAndNamedSlots) {
  Palette p(theme_colors());
  EXPECT_EQ(p[16], (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(p[196], (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(p[231], (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(p[232], (Rgba{8, 8, 8, 255}));
  EXPECT_EQ(p[255], (Rgba{238, 238, 238, 255}));
  EXPECT_EQ(p[1], (Rgba{101, 0, 0, 255}));
  EXPECT_EQ(p[9], (Rgba{0, 101, 0, 255}));
  EXPECT_EQ(p[NamedColor::Cursor], (Rgba{0, 0, 0, 255}));
  // The foreground keeps its alpha in every slot derived from it.
  EXPECT_EQ(p[NamedColor::Foreground].a, 128);
  EXPECT_EQ(p[NamedColor::BrightForeground], p[NamedColor::Foreground]);
  EXPECT_EQ(p[NamedColor::DimForeground], (Rgba{132, 132, 132, 128}));
  EXPECT_EQ(p[NamedColor::DimRed], dim(p[1]));
}

TEST(Palette, DimRule) {
  EXPECT_EQ(dim({255, 200, 128, 255}), (Rgba{168, 132, 84, 255}));
  EXPECT_EQ(dim({1, 3, 64, 7}), (Rgba{0, 1, 42, 7}));
}

TEST(Palette, OverridesWinUntilResetAndSurviveAThemeChange) {
  PaletteOverrides overrides;
  Palette first(theme_colors());
  overrides.set(1, {1, 2, 3, 255});
  EXPECT_EQ(overrides.effective(first, 1), (Rgba{1, 2, 3, 255}));
  Colors changed = theme_colors();
  changed.normal[1] = {9, 9, 9, 255};
  Palette second(changed);
  EXPECT_EQ(overrides.effective(second, 1), (Rgba{1, 2, 3, 255}));
  overrides.reset(1);
  EXPECT_EQ(overrides.effective(second, 1), (Rgba{9, 9, 9, 255}));
  overrides.set(kPaletteSize, {1, 1, 1, 1});  // out of range: ignored
}

TEST(Palette, ColorsFromATheme) {
  // A gradient background is flattened to the mean of its stops, opaque.
  const Colors cyber = Colors::from(theme::built_in_theme(theme::ThemeKind::CyberWave));
  EXPECT_EQ(cyber.background, (Rgba{0x00, 0x13, 0x19, 255}));
  EXPECT_EQ(cyber.foreground, (Rgba{255, 255, 255, 255}));
  EXPECT_EQ(cyber.normal[1], (Rgba{0xff, 0x82, 0x72, 255}));
  EXPECT_EQ(cyber.bright[7], (Rgba{0xfe, 0xff, 0xff, 255}));

  theme::VornTheme translucent = theme::built_in_theme(theme::ThemeKind::Dracula);
  translucent.background = theme::Fill::solid({1, 2, 3, 100});
  translucent.foreground = {4, 5, 6, 7};
  const Colors colors = Colors::from(translucent);
  EXPECT_EQ(colors.background, (Rgba{1, 2, 3, 100}));
  EXPECT_EQ(colors.foreground, (Rgba{4, 5, 6, 7}));
  EXPECT_EQ(colors.normal[4], (Rgba{0xbd, 0x93, 0xf9, 255}));
  EXPECT_EQ(colors.bright[4], (Rgba{0xca, 0xa9, 0xfa, 255}));
}

}  // namespace
}  // namespace vorn::terminal
