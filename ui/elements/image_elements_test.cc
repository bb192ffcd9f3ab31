/*
 * Checks how icons and pictures are sized, centred and drawn. Elements are laid out and painted
 * into a scene whose asset cache reads from a small map, and the tests then look at the draw
 * records in the scene's first layer. The sizing helpers are also called directly, and a death
 * test covers painting without layout.
 */
#include <gtest/gtest.h>

#include "ui/assets/test_images.h"
#include "ui/core/app_context.h"
#include "ui/elements/icon.h"
#include "ui/elements/image.h"
#include "ui/elements/image_placement.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/text_layout/layout_cache.h"

namespace vuvodo {
namespace {

using assets::testing::kSquareSvg;
using assets::testing::MapProvider;
using assets::testing::png_bytes;

// Lays one element out in a box and paints it at `origin` into a scene of the given scale.
class ImagePainter {
 public:
  explicit ImagePainter(float scale)
      : scene(scale, fonts::ThinStrokes::Never),
        cache(std::make_unique<MapProvider>(std::map<std::string, std::string, std::less<>>{
                  {"icon.svg", kSquareSvg}, {"wide.png", png_bytes(100, 50)}}),
              {}) {}

  void paint(Element& element, Vector2F box, Vector2F origin) {
    LayoutContext layout(rendered, parents, fonts_, text_layout);
    // The elements take the constraint's maximum as their size, so this gives them exactly the
    // box.
    element.layout(SizeConstraint::strict(box), layout, app);
    PaintContext cx(rendered, fonts_, cache, stack, scene);
    element.paint(origin, cx, app);
  }

  RenderedViews rendered;
  ViewParents parents;
  text_layout::LayoutCache text_layout{nullptr};
  fonts::Cache fonts_{nullptr};
  AppContext app{std::make_shared<fonts::Cache>(nullptr)};
  StackContext stack;
  Scene scene;
  assets::Cache cache;
};

TEST(IconTest, RequestsDevicePixelsAndDrawsAtItsLogicalSize) {
  // A scale of 2 tells the two units apart: the 16x16 box asks for a 32x32 bitmap, while the drawn
  // bounds stay 16x16.
  ImagePainter painter(2);
  Icon icon("icon.svg", base::ColorU{1, 2, 3, 255});
  painter.paint(icon, {16, 16}, {5, 7});
  const auto& icons = painter.scene.layers()[0].icons;
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_EQ(icons[0].asset->size, (Vector2I{32, 32}));
  EXPECT_EQ(icons[0].bounds, RectF::from_origin_and_size({5, 7}, {16, 16}));
  EXPECT_EQ(icons[0].color, (base::ColorU{1, 2, 3, 255}));
  EXPECT_EQ(icon.origin()->position, (Vector2F{5, 7}));
}

TEST(IconTest, AMissingAssetDrawsNothing) {
  ImagePainter painter(1);
  Icon icon("missing.svg", base::ColorU{});
  painter.paint(icon, {16, 16}, {0, 0});
  EXPECT_TRUE(painter.scene.layers()[0].icons.empty());
}

TEST(ImageTest, IsScaledAndCentredInItsBox) {
  struct Case {
    const char* name;
    bool fit;
    bool keep_source_size;
    Vector2F origin;
    Vector2F size;
  };
  // The 100x50 picture has ratios 0.4 and 0.8 to the 40x40 box. Fit takes 0.4, giving 40x20 with
  // 10 spare above and below. Fill takes 0.8, giving 80x40, which starts 20 left of the box when
  // the source is kept; a resampled fill comes back already cropped to the box.
  const Case cases[] = {
      {"kept source, fit", true, true, {0, 10}, {40, 20}},
      {"kept source, fill overflows", false, true, {-20, 0}, {80, 40}},
      {"resampled, fit", true, false, {0, 10}, {40, 20}},
      {"resampled, fill cropped", false, false, {0, 0}, {40, 40}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new painter for each case starts with an empty scene, so exactly one image is expected.
    ImagePainter painter(1);
    auto image = Image("wide.png").with_fit(c.fit).with_keep_source_size(c.keep_source_size);
    painter.paint(image, {40, 40}, {0, 0});
    const auto& images = painter.scene.layers()[0].images;
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].bounds, RectF::from_origin_and_size(c.origin, c.size));
  }
}

TEST(ImagePlacementTest, SizesRoundAndStayAtLeastOnePixel) {
  // Ties go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Below, 10.25 at scale 2 is
  // 20.5, which becomes 20.
  EXPECT_EQ(device_pixel_size({2.5f, 3.5f}, 1), (Vector2I{2, 4}));
  EXPECT_EQ(device_pixel_size({16, 10.25f}, 2), (Vector2I{32, 20}));
  EXPECT_EQ(scaled_source_size({100, 50}, {40, 40}, true), (Vector2I{40, 20}));
  EXPECT_EQ(scaled_source_size({100, 50}, {40, 40}, false), (Vector2I{80, 40}));
  // The smaller ratio is 0.01, so the height of 1 would round to 0 and is raised to 1.
  EXPECT_EQ(scaled_source_size({1000, 1}, {10, 10}, true), (Vector2I{10, 1}));
  EXPECT_EQ(scaled_source_size({0, 0}, {0, 0}, true), (Vector2I{1, 1}));
}

TEST(ImageDeathTest, PaintBeforeLayoutStops) {
  ImagePainter painter(1);
  // The context is built by hand because the painter's own paint would lay the image out first.
  PaintContext cx(painter.rendered, painter.fonts_, painter.cache, painter.stack, painter.scene);
  Image image("wide.png");
  EXPECT_DEATH(image.paint({0, 0}, cx, painter.app),
               "Image element should have a size at time of paint");
}

}  // namespace
}  // namespace vuvodo
