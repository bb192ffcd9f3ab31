/*
 * Checks which paths the provider serves, using real files in a temporary folder. Each table row
 * builds its own config with one custom theme, puts a fresh provider over it and asks for a single
 * path, so no kept picture carries over from one row to the next.
 */
#include "app/settings/theme_picture_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "app/settings/theme/vorn_theme_config.h"
#include "base/test_temp_dir.h"
#include "ui/assets/test_images.h"

namespace vorn::settings {
namespace {

// A theme names `picture`; the provider is asked for `asked` (under the temp folder unless
// absolute elsewhere).
TEST(ThemePictureProviderTest, ServesOnlyThePngOrJpegFileAThemeNames) {
  base::TempDir dir;
  const std::string png = vuvodo::assets::testing::png_bytes(4, 3);
  dir.write("themes/pics/meadow.png", png);
  // This holds the same valid PNG bytes as the meadow picture, so its refusal can come only from
  // no theme naming it.
  dir.write("themes/pics/other.png", png);
  // The name ends in .png but the content is text, which shows that the leading bytes decide and
  // not the extension.
  dir.write("themes/pics/notes.png", "a text file named as a picture");
  const std::string outside = (dir.path() / "outside.png").string();
  dir.write("outside.png", png);
  struct Case {
    const char* what;
    std::string named;
    std::string asked;
    // No value means the request must fail; otherwise these are the exact bytes expected.
    std::optional<std::string> served;
  };
  const std::string themes = (dir.path() / "themes").string();
  const Case cases[] = {
      {"relative to the themes folder", "pics/meadow.png", themes + "/pics/meadow.png", png},
      {"absolute, outside the folder", outside, outside, png},
      {"a picture no theme names", "pics/meadow.png", themes + "/pics/other.png", std::nullopt},
      {"a named file that is no picture", "pics/notes.png", themes + "/pics/notes.png",
       std::nullopt},
      {"a named file that is missing", "pics/gone.png", themes + "/pics/gone.png", std::nullopt},
      {"a named folder", "pics", themes + "/pics", std::nullopt},
      {"the embedded assets first", "pics/meadow.png", "svg/check.svg", "<svg/>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto config = std::make_shared<SharedVornConfig>();
    theme::VornTheme theme = theme::built_in_theme(theme::ThemeKind::Dark);
    theme.background_image = theme::Image{c.named, 30, false};
    config->config.theme_config.insert(
        theme::ThemeKind::custom("Meadow", dir.path() / "themes" / "meadow.yaml"), theme);
    ThemePictureProvider provider(
        std::make_unique<vuvodo::assets::testing::MapProvider>(
            std::map<std::string, std::string, std::less<>>{{"svg/check.svg", "<svg/>"}}),
        config, dir.path() / "themes");
    auto bytes = provider.get(c.asked);
    if (c.served) {
      // The assertion leaves the test on failure, so the dereference below is never reached
      // without a value.
      ASSERT_TRUE(bytes.has_value()) << bytes.error().to_string();
      EXPECT_EQ(std::string(*bytes), *c.served);
    } else {
      EXPECT_FALSE(bytes.has_value());
    }
  }
}

}  // namespace
}  // namespace vorn::settings
