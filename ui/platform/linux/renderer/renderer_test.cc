#include "ui/platform/linux/renderer/renderer.h"

#include <gtest/gtest.h>

#include "ui/platform/linux/renderer/gl_test_fixture.h"

namespace vuvodo::linux_platform {
namespace {

using base::ColorU;

constexpr ColorU kWhite{255, 255, 255, 255};
constexpr ColorU kRed{220, 40, 40, 255};
constexpr ColorU kBlue{40, 80, 220, 255};
constexpr ColorU kGreen{40, 200, 90, 255};

class RendererTest : public GlTest {};

TEST_F(RendererTest, RoundedBorderedGradientAndShadowedRects) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  auto& background = scene.draw_rect({{0, 0}, {160, 100}});
  background.background = Fill::solid({235, 235, 235, 255});
  auto& rounded = scene.draw_rect({{8, 8}, {68, 38}});
  rounded.background = Fill::solid(kRed);
  rounded.corner_radius = CornerRadius::percentage(50);
  auto& bordered = scene.draw_rect({{84, 8}, {152, 38}});
  bordered.background = Fill::solid(kWhite);
  bordered.border = Border::all(3, Fill::solid(kBlue));
  bordered.corner_radius = CornerRadius::pixels(8, CornerRadius::Corners::Top);
  auto& gradient = scene.draw_rect({{8, 54}, {68, 92}});
  gradient.background = Fill::gradient(Gradient::horizontal(kRed, kBlue));
  gradient.corner_radius = CornerRadius::pixels(6);
  auto& shadowed = scene.draw_rect({{92, 56}, {144, 84}});
  shadowed.background = Fill::solid(kGreen);
  shadowed.corner_radius = CornerRadius::pixels(4);
  shadowed.drop_shadow = DropShadow{{3, 3}, 3, 1, {0, 0, 0, 160}};
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "rects");
}

// A layer's clip is a scissor at device pixels; a child layer keeps its own clip and draws
// over its parent.
TEST_F(RendererTest, NestedClippedLayersAtScaleTwo) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(2, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(RectF{{10, 10}, {70, 40}});
  scene.draw_rect({{0, 0}, {80, 50}}).background = Fill::solid(kBlue);
  scene.start_layer(RectF{{30, 20}, {90, 45}});
  scene.draw_rect({{0, 0}, {80, 50}}).background = Fill::solid(kRed);
  scene.stop_layer();
  // Wholly outside the drawable: nothing of it appears.
  scene.start_layer(RectF{{-20, -20}, {0, 0}});
  scene.draw_rect({{-20, -20}, {80, 50}}).background = Fill::solid(kGreen);
  scene.stop_layer();
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "nested_clips");
}

}  // namespace
}  // namespace vuvodo::linux_platform
