/*
 * Checks that about_page_logo picks its file from the theme's foreground colour, for two built-in
 * kinds and for a theme changed by hand.
 */
#include <gtest/gtest.h>

#include "app/settings/theme/vorn_theme_config.h"
#include "app/workspace/settings_modal/about/about_page_view.h"

namespace vorn::settings_modal {
namespace {

TEST(AboutPageTest, TheLogoTitleReadsOnTheThemesForeground) {
  struct AboutLogoCase {
    theme::ThemeKind::Variant kind;
    const char* logo;
  };
  const AboutLogoCase cases[] = {
      {theme::ThemeKind::Dark, "svg/color-logo-with-light-title.svg"},
      {theme::ThemeKind::Light, "svg/color-logo-with-dark-title.svg"},
  };
  for (const AboutLogoCase& c : cases) {
    SCOPED_TRACE(c.logo);
    EXPECT_STREQ(about_page_logo(theme::built_in_theme(c.kind)), c.logo);
  }
  // Only the foreground decides, read anew from the theme it is given.
  theme::VornTheme custom = theme::built_in_theme(theme::ThemeKind::Dark);
  // Near-black replaces the Dark theme's own foreground. White now reads better on it than black,
  // so the dark title is expected although the theme's kind is unchanged.
  custom.foreground = {20, 20, 20, 255};
  EXPECT_STREQ(about_page_logo(custom), "svg/color-logo-with-dark-title.svg");
}

}  // namespace
}  // namespace vorn::settings_modal
