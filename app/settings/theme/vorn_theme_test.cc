#include "app/settings/theme/vorn_theme.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/settings/theme/vorn_theme_config.h"

namespace vorn::theme {
namespace {

VornTheme with_custom_details(VornTheme theme, uint8_t CustomDetails::*field, uint8_t value) {
  CustomDetails details;
  for (const auto& f : kCustomDetailsFields) details.*f.member = 50;
  details.*field = value;
  theme.details = details;
  return theme;
}

TEST(VornThemeTest, DerivedColoursFollowTheirFormulas) {
  const VornTheme dark = built_in_theme(ThemeKind::Dark);
  const VornTheme cyber = built_in_theme(ThemeKind::CyberWave);
  const VornTheme snowy = built_in_theme(ThemeKind::Snowy);
  const Fill white = Fill::solid({255, 255, 255, 255});
  const Fill black = Fill::solid({0, 0, 0, 255});
  struct Case {
    const char* what;
    std::function<Fill()> derive;
    Fill expected;
  };
  const Case cases[] = {
      {"snackbar background is the background", [&] { return cyber.snackbar_background_color(); },
       cyber.background},
      {"hover: accent at 30 % over black", [&] { return dark.snackbar_hover_background_color(); },
       Fill::solid({0, 58, 76, 255})},
      {"hover: gradients of two variants flatten the background",
       [&] { return cyber.snackbar_hover_background_color(); },
       HorizontalGradient{{0, 49, 51, 255}, {36, 13, 60, 255}}},
      {"active: black of alpha 76 over black",
       [&] { return dark.snackbar_active_background_color(); }, black},
      {"active: over a vertical background",
       [&] { return cyber.snackbar_active_background_color(); },
       VerticalGradient{{0, 26, 35, 255}, {0, 0, 0, 255}}},
      {"click: background at 20 % over white", [&] { return dark.button_click_opacity(white); },
       Fill::solid({204, 204, 204, 255})},
      {"click: over a horizontal accent", [&] { return cyber.button_click_opacity(cyber.accent); },
       VerticalGradient{{48, 55, 112, 255}, {48, 48, 102, 255}}},
      {"welcome tips overlay", [&] { return dark.welcome_tips_completion_overlay(); },
       Fill::solid({51, 51, 51, 229})},
      {"welcome tips overlay on a gradient",
       [&] { return cyber.welcome_tips_completion_overlay(); },
       VerticalGradient{{51, 81, 91, 229}, {51, 51, 51, 229}}},
      {"main text: white on black", [&] { return dark.main_text_color(black); },
       Fill::solid({255, 255, 255, 229})},
      {"sub text", [&] { return dark.sub_text_color(black); }, Fill::solid({255, 255, 255, 153})},
      {"hint text", [&] { return dark.hint_text_color(black); }, Fill::solid({255, 255, 255, 102})},
      {"disabled text", [&] { return dark.disabled_text_color(black); },
       Fill::solid({255, 255, 255, 51})},
      {"light theme: the foreground wins on white", [&] { return snowy.main_text_color(white); },
       Fill::solid({0, 0, 0, 229})},
      {"custom main text opacity",
       [&] {
         return with_custom_details(dark, &CustomDetails::main_text_opacity, 100)
             .main_text_color(black);
       },
       Fill::solid({255, 255, 255, 255})},
      {"custom hover opacity",
       [&] {
         return with_custom_details(dark, &CustomDetails::snackbar_background_opacity, 100)
             .snackbar_hover_background_color();
       },
       dark.accent},
      {"custom click opacity",
       [&] {
         return with_custom_details(dark, &CustomDetails::button_click_opacity, 0)
             .button_click_opacity(white);
       },
       white},
      {"custom active opacity",
       [&] {
         return with_custom_details(cyber, &CustomDetails::snackbar_active_background_opacity, 100)
             .snackbar_active_background_color();
       },
       VerticalGradient{{0, 0, 0, 255}, {0, 0, 0, 255}}},
      {"pink city: foreground of alpha 0 leaves the background, faded to 90 %",
       [&] { return built_in_theme(ThemeKind::PinkCity).welcome_tips_completion_overlay(); },
       Fill::solid({0xfb, 0xef, 0xf6, 229})},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.derive(), c.expected) << c.what;
  }
}

TEST(VornThemeTest, TextFallsBackToBlackOrWhiteWhenNeitherCandidateReads) {
  VornTheme grey = built_in_theme(ThemeKind::Dark);
  grey.background = Fill::solid({0x77, 0x77, 0x77, 255});
  grey.foreground = {0x88, 0x88, 0x88, 255};
  EXPECT_EQ(grey.main_text_color(Fill::solid({0x80, 0x80, 0x80, 255})),
            Fill::solid({0, 0, 0, 229}));
  EXPECT_EQ(grey.main_text_color(Fill::solid({0x30, 0x30, 0x30, 255})),
            Fill::solid({255, 255, 255, 229}));
}

TEST(VornThemeTest, EqualityLooksAtEveryField) {
  const VornTheme base = built_in_theme(ThemeKind::Koi);
  std::vector<std::function<void(VornTheme&)>> changes = {
      [](VornTheme& t) {
        t.background = Fill::solid({1, 1, 1, 255});
      },
      [](VornTheme& t) { t.accent = t.accent.with_opacity(50); },
      [](VornTheme& t) { t.foreground.a = 254; },
      [](VornTheme& t) { t.background_image->opacity = 31; },
      [](VornTheme& t) { t.background_image->is_asset = false; },
      [](VornTheme& t) { t.background_image.reset(); },
      [](VornTheme& t) { t.details = Lighter{}; },
      [](VornTheme& t) { t.terminal_colors.bright.white.b = 0; },
  };
  for (size_t i = 0; i < changes.size(); ++i) {
    VornTheme changed = base;
    changes[i](changed);
    EXPECT_NE(changed, base) << i;
  }
  EXPECT_EQ(VornTheme(base), base);
}

TEST(ImageTest, LoadPathJoinsOnlyRelativeFilePaths) {
  const std::filesystem::path dir = "/home/u/.vorn/themes";
  EXPECT_EQ((Image{"pics/a.jpg", 30, false}).load_path(dir), "/home/u/.vorn/themes/pics/a.jpg");
  EXPECT_EQ((Image{"/abs/a.jpg", 30, false}).load_path(dir), "/abs/a.jpg");
  EXPECT_EQ((Image{"jpg/koi_bg.jpg", 30, true}).load_path(dir), "jpg/koi_bg.jpg");
  EXPECT_EQ((Image{"", 30, false}).load_path(dir), "/home/u/.vorn/themes/");
  EXPECT_EQ((Image{"bad\xff.jpg", 30, false}).load_path(dir), "");
}

}  // namespace
}  // namespace vorn::theme
