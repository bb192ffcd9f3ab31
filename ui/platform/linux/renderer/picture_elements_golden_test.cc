#include <gtest/gtest.h>

#include "base/read_file.h"
#include "base/test_temp_dir.h"
#include "ui/assets/cache.h"
#include "ui/assets/test_images.h"
#include "ui/core/app_context.h"
#include "ui/elements/icon.h"
#include "ui/elements/image.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/platform/linux/renderer/gl_test_fixture.h"
#include "ui/text_layout/layout_cache.h"

namespace vuvodo::linux_platform {
namespace {

// A ring with a diagonal bar: soft edges show how the tint meets the background.
constexpr const char* kRingSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='24' height='24' viewBox='0 0 24 24'>"
    "<circle cx='12' cy='12' r='9' fill='none' stroke='#000' stroke-width='3'/>"
    "<path d='M6 18 L18 6' stroke='#000' stroke-width='3' stroke-linecap='round'/></svg>";

// A 100 x 50 PNG of four upright bands, red, green, blue and yellow: a crop shows fewer bands,
// a stretch would show all four.
std::string four_bands_png() {
  constexpr base::ColorU kBands[] = {
      {255, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 255, 255}, {255, 220, 0, 255}};
  Bitmap bitmap{{100, 50}, std::vector<uint8_t>(100 * 50 * 4)};
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 100; ++x) {
      const base::ColorU& c = kBands[x / 25];
      uint8_t* p = &bitmap.rgba[(static_cast<size_t>(y) * 100 + x) * 4];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  base::TempDir dir;
  EXPECT_TRUE(write_png(dir.path() / "bands.png", bitmap));
  return base::read_file(dir.path() / "bands.png", 1 << 20).value_or("");
}

// Lays elements out in boxes and paints them into one scene, as a window's frame would.
class PictureElementsGoldenTest : public GlTest {
 protected:
  PictureElementsGoldenTest()
      : cache(std::make_unique<assets::testing::MapProvider>(
                  std::map<std::string, std::string, std::less<>>{
                      {"ring.svg", kRingSvg},
                      {"wide.png", assets::testing::png_bytes(100, 50)},
                      {"bands.png", four_bands_png()}}),
              {}) {}

  void place(Element& element, Scene& scene, Vector2F origin, Vector2F box) {
    LayoutContext layout(rendered, parents, *fonts, text_layout);
    element.layout(SizeConstraint::strict(box), layout, app);
    PaintContext cx(rendered, *fonts, cache, stack, scene);
    element.paint(origin, cx, app);
  }

  assets::Cache cache;
  RenderedViews rendered;
  ViewParents parents;
  text_layout::LayoutCache text_layout{nullptr};
  StackContext stack;
  AppContext app{fonts};
};

TEST_F(PictureElementsGoldenTest, ATintedSvgIconAtScaleTwo) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(2, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, {80, 50}}).background = Fill::solid({250, 250, 250, 255});
  Icon red("ring.svg", {220, 40, 40, 255});
  place(red, scene, {4, 5}, {40, 40});
  auto faded = Icon("ring.svg", {40, 80, 220, 255}).with_opacity(0.5f);
  place(faded, scene, {50, 15}, {24, 24});
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "tinted_svg_icon_scale2");
}

TEST_F(PictureElementsGoldenTest, APngFittedAndFilled) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, {160, 100}}).background = Fill::solid({40, 40, 40, 255});
  // A 2:1 picture in square boxes: fitted it leaves room above and below, filled it is cropped
  // to its two middle bands.
  Image fitted("bands.png");
  place(fitted, scene, {10, 20}, {60, 60});
  auto filled = Image("bands.png").with_fit(false);
  place(filled, scene, {90, 20}, {60, 60});
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "png_fit_and_fill");
}

}  // namespace
}  // namespace vuvodo::linux_platform
