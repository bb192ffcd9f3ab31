#include "app/settings/theme/vorn_theme_config.h"

#include <gtest/gtest.h>

#include "app/config/assets/assets.h"

namespace vorn::theme {
namespace {

TEST(VornThemeConfigTest, NewTableHoldsTheTwentyBuiltInThemes) {
  const VornThemeConfig config;
  ASSERT_EQ(config.entries().size(), 20u);
  int custom_details = 0;
  int translucent = 0;
  for (const auto& [kind, theme] : config.entries()) {
    EXPECT_NE(kind.variant(), ThemeKind::Custom);
    EXPECT_EQ(config.theme(kind), built_in_theme(kind.variant())) << kind.display_name();
    if (std::holds_alternative<CustomDetails>(theme.details)) ++custom_details;
    if (theme.accent.into_solid().a != 255) ++translucent;
    if (theme.background_image) {
      EXPECT_TRUE(theme.background_image->is_asset);
      EXPECT_TRUE(Assets::get(theme.background_image->path)) << theme.background_image->path;
    }
  }
  EXPECT_EQ(custom_details, 1);
  EXPECT_EQ(translucent, 1);
}

TEST(VornThemeConfigTest, BuiltInValuesThatStandOut) {
  const VornThemeConfig config;
  EXPECT_EQ(config.theme(ThemeKind::JellyFish).accent, Fill::solid({0x00, 0x53, 0x86, 130}));
  const VornTheme snowy_theme = config.theme(ThemeKind::Snowy);
  const auto& snowy = std::get<VerticalGradient>(snowy_theme.background.variant());
  EXPECT_EQ(snowy.top, (base::ColorU{255, 255, 255, 255}));
  EXPECT_EQ(snowy.bottom, (base::ColorU{0xde, 0xe6, 0xeb, 255}));
  const VornTheme pink = config.theme(ThemeKind::PinkCity);
  const auto& details = std::get<CustomDetails>(pink.details);
  EXPECT_EQ(details.overlay_opacity, 0);
  EXPECT_EQ(details.light_overlay_opacity, 3);
  EXPECT_EQ(details.active_pane_border_opacity, 70);
  EXPECT_EQ(details.resource_center_item_overlay_opacity, 50);
  EXPECT_EQ(pink.background_image, (Image{"jpg/pink_city_bg.jpg", 40, true}));
  const VornTheme gruvbox = config.theme(ThemeKind::GruvboxLight);
  EXPECT_EQ(gruvbox.terminal_colors.normal.black, (Rgb{0xfb, 0xf1, 0xc7}));
  EXPECT_EQ(gruvbox.terminal_colors.bright.white, (Rgb{0x3c, 0x38, 0x36}));
  EXPECT_EQ(config.theme(ThemeKind::SolarizedLight).terminal_colors.bright.green,
            (Rgb{0x58, 0x6e, 0x75}));
}

TEST(VornThemeConfigTest, CustomKindsAreFoundOnlyUnderAnEqualKind) {
  VornThemeConfig config;
  const VornTheme dark = config.theme(ThemeKind::Dark);
  const ThemeKind night = ThemeKind::custom("Night", "/t/night.yaml");
  EXPECT_EQ(config.theme(night), dark);

  VornTheme first = config.theme(ThemeKind::Dracula);
  config.insert(night, first);
  EXPECT_EQ(config.theme(ThemeKind::custom("Night", "/t//night.yaml")), first);
  EXPECT_EQ(config.theme(ThemeKind::custom("Night", "/elsewhere/night.yaml")), dark);

  VornTheme second = config.theme(ThemeKind::Koi);
  config.insert(night, second);
  EXPECT_EQ(config.entries().size(), 21u);
  EXPECT_EQ(config.theme(night), second);
}

}  // namespace
}  // namespace vorn::theme
