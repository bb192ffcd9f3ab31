#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "app/config/assets/asset_provider.h"
#include "app/config/assets/assets.h"
#include "ui/assets/cache.h"
#include "ui/assets/drawn_svg_path.h"
#include "ui/assets/test_images.h"

namespace vorn {
namespace {

using vuvodo::Vector2I;
using vuvodo::assets::Cache;

// What the program draws from the embedded SVG itself, with librsvg, at `size`.
vuvodo::SharedBitmap drawn_by_librsvg(const std::string& path, Vector2I size) {
  auto svg = Assets::get(path);
  if (!svg) return nullptr;
  Cache svg_only(std::make_unique<vuvodo::assets::testing::MapProvider>(
                     std::map<std::string, std::string, std::less<>>{{path, std::string(*svg)}}),
                 {});
  auto bitmap = svg_only.image(path, size, true, false);
  return bitmap ? *bitmap : nullptr;
}

// Each icon drawn during the build (the "path=WIDTHxHEIGHT" words of app/CMakeLists.txt) is
// embedded, and is, pixel for pixel, what librsvg draws from its SVG at that size.
TEST(DrawnSvgIconsTest, EachIsWhatLibrsvgDrawsAtItsSize) {
  const std::string icons = VORN_DRAWN_SVG_ICONS;
  ASSERT_FALSE(icons.empty());
  Cache embedded(std::make_unique<EmbeddedAssetProvider>(), {});
  std::istringstream words(icons);
  for (std::string word; words >> word;) {
    SCOPED_TRACE(word);
    const std::optional<vuvodo::assets::DrawnSvg> icon = vuvodo::assets::parse_drawn_svg(word);
    ASSERT_TRUE(icon);
    const std::string& path = icon->svg_path;
    const Vector2I size = icon->size;
    EXPECT_TRUE(Assets::get(vuvodo::assets::drawn_svg_path(path, size)));
    auto drawn = embedded.image(path, size, true, false);
    ASSERT_TRUE(drawn) << drawn.error().to_string();
    vuvodo::SharedBitmap expected = drawn_by_librsvg(path, size);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ((*drawn)->size, expected->size);
    EXPECT_TRUE((*drawn)->rgba == expected->rgba);
  }
}

// A size with no picture drawn for it is drawn from the SVG.
TEST(DrawnSvgIconsTest, AnotherSizeIsDrawnFromTheSvg) {
  Cache embedded(std::make_unique<EmbeddedAssetProvider>(), {});
  const Vector2I size{15, 15};
  ASSERT_FALSE(Assets::get(vuvodo::assets::drawn_svg_path("svg/add.svg", size)));
  auto bitmap = embedded.image("svg/add.svg", size, true, false);
  ASSERT_TRUE(bitmap) << bitmap.error().to_string();
  EXPECT_EQ((*bitmap)->size, size);
  vuvodo::SharedBitmap expected = drawn_by_librsvg("svg/add.svg", size);
  ASSERT_NE(expected, nullptr);
  EXPECT_TRUE((*bitmap)->rgba == expected->rgba);
  int painted = 0;
  for (size_t i = 3; i < (*bitmap)->rgba.size(); i += 4) painted += (*bitmap)->rgba[i] > 0;
  EXPECT_GT(painted, 10);
}

}  // namespace
}  // namespace vorn
