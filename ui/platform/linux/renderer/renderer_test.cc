#include "ui/platform/linux/renderer/renderer.h"

#include <gtest/gtest.h>

#include "base/test_log_capture.h"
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

// A later card's shadow falls over an earlier card, and each card over its own shadow: shadows
// and boxes keep the order they were drawn in.
TEST_F(RendererTest, ShadowsAndBoxesKeepTheirOrder) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  auto& first = scene.draw_rect({{10, 10}, {60, 60}});
  first.background = Fill::solid(kWhite);
  first.drop_shadow = DropShadow{{0, 4}, 1, 0, {0, 0, 0, 255}};
  auto& second = scene.draw_rect({{50, 20}, {90, 50}});
  second.background = Fill::solid(kRed);
  second.drop_shadow = DropShadow{{-8, 0}, 1, 0, {0, 0, 0, 255}};
  scene.stop_layer();
  const Bitmap pixels = draw(renderer, scene);
  const auto at = [&](int x, int y) { return pixels.rgba.data() + (y * pixels.size.x + x) * 4; };
  // The second card's shadow over the first card.
  EXPECT_LT(at(46, 35)[0], 16);
  // The first card over its own shadow, the second over its own.
  EXPECT_EQ(at(30, 30)[0], kWhite.r);
  EXPECT_EQ(at(70, 35)[0], kRed.r);
  EXPECT_EQ(at(70, 35)[1], kRed.g);
}

// The buffers a frame's quads go up in grow when a later frame has more of them.
TEST_F(RendererTest, ALargerFrameAfterASmallerOneDrawsEveryQuad) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene small(1, fonts::ThinStrokes::OnLowDpiDisplays);
  small.start_layer(std::nullopt);
  small.draw_rect({{0, 0}, {4, 4}}).background = Fill::solid(kBlue);
  small.stop_layer();
  (void)draw(renderer, small);
  // One quad per pixel of the target.
  Scene large(1, fonts::ThinStrokes::OnLowDpiDisplays);
  large.start_layer(std::nullopt);
  for (int y = 0; y < kTargetSize.y; ++y) {
    for (int x = 0; x < kTargetSize.x; ++x) {
      const auto left = static_cast<float>(x);
      const auto top = static_cast<float>(y);
      large.draw_rect({{left, top}, {left + 1, top + 1}}).background = Fill::solid(kGreen);
    }
  }
  large.stop_layer();
  const Bitmap pixels = draw(renderer, large);
  size_t green = 0;
  for (size_t i = 0; i < pixels.rgba.size(); i += 4) green += pixels.rgba[i + 1] == kGreen.g;
  EXPECT_EQ(green, pixels.rgba.size() / 4);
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

struct TextCase {
  const char* golden;
  const char* family;
  float scale;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.golden; }

class TextGoldenTest : public GlTest, public testing::WithParamInterface<TextCase> {};

TEST_P(TextGoldenTest, DrawsTextInTheFamilyAtTheScale) {
  const TextCase& c = GetParam();
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(c.scale, fonts::ThinStrokes::OnLowDpiDisplays);
  const fonts::FontId face = font(c.family);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, {160, 100}}).background = Fill::solid({250, 250, 250, 255});
  const float size = 24 / c.scale;
  draw_text(scene, face, size, {4 / c.scale, 30 / c.scale}, U"Vorn ag", {20, 20, 20, 255});
  draw_text(scene, face, size, {4.4f / c.scale, 60 / c.scale}, U"$ ls -la", kRed);
  draw_text(scene, face, size, {4.7f / c.scale, 90 / c.scale}, U"{x}=1;", kBlue);
  scene.stop_layer();
  expect_golden(draw(renderer, scene), c.golden);
}

INSTANTIATE_TEST_SUITE_P(Fonts, TextGoldenTest,
                         testing::Values(TextCase{"text_hack_scale1", "Hack", 1},
                                         TextCase{"text_hack_scale2", "Hack", 2},
                                         TextCase{"text_roboto_scale1", "Roboto", 1},
                                         TextCase{"text_roboto_scale2", "Roboto", 2}),
                         [](const auto& info) { return std::string(info.param.golden); });

TEST_F(RendererTest, ColourEmojiKeepsItsColoursBesideTintedText) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, {160, 100}}).background = Fill::solid({40, 40, 48, 255});
  // The emoji comes from the fallback cascade of the monospace face.
  draw_text(scene, font("Hack"), 40, {8, 70}, U"A\U0001F600\U0001F680", kGreen);
  scene.stop_layer();
  expect_golden(draw(renderer, scene), "emoji");
}

// An icon is its image's alpha in the tint colour; an image keeps its colours. Both take their
// opacity.
TEST_F(RendererTest, IconsAreTintedAndImagesKeepTheirColours) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->size = {8, 8};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool ring = (x == 0 || x == 7 || y == 0 || y == 7);
      const uint8_t pixel[4] = {static_cast<uint8_t>(x * 32), static_cast<uint8_t>(y * 32), 200,
                                static_cast<uint8_t>(ring ? 255 : 0)};
      bitmap->rgba.insert(bitmap->rgba.end(), pixel, pixel + 4);
    }
  }
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{0, 0}, {160, 100}}).background = Fill::solid({250, 250, 250, 255});
  scene.draw_image({{8, 8}, {72, 72}}, bitmap, 1);
  scene.draw_icon({{88, 8}, {152, 72}}, bitmap, 1, kRed);
  scene.draw_icon({{88, 76}, {108, 96}}, bitmap, 0.5f, kBlue);
  scene.stop_layer();
  const Bitmap pixels = draw(renderer, scene);
  // Inside the ring both are transparent and show the background.
  const auto at = [&](int x, int y) { return pixels.rgba.data() + (y * pixels.size.x + x) * 4; };
  EXPECT_EQ(at(40, 40)[0], 250);
  EXPECT_EQ(at(120, 40)[0], 250);
  EXPECT_EQ(at(90, 40)[0], kRed.r);
  EXPECT_EQ(at(90, 40)[1], kRed.g);
  expect_golden(pixels, "images_and_icons");
}

// Each program is linked on its first draw, and the shader compiler is released at the end of
// each frame that linked one: a program first needed after earlier frames drew with the others,
// built by the compiler again, draws as it does in a renderer's first frame.
TEST_F(RendererTest, ProgramsFirstUsedInALaterFrameDrawAsInAFirstFrame) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->size = {2, 2};
  bitmap->rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  Scene everything(1, fonts::ThinStrokes::OnLowDpiDisplays);
  everything.start_layer(std::nullopt);
  everything.draw_rect({{0, 0}, {160, 100}}).background = Fill::solid({40, 40, 48, 255});
  auto& shadowed = everything.draw_rect({{100, 10}, {140, 40}});
  shadowed.background = Fill::solid(kWhite);
  shadowed.drop_shadow = DropShadow{{3, 3}, 3, 1, {0, 0, 0, 200}};
  everything.draw_image({{8, 8}, {40, 40}}, bitmap, 1);
  everything.draw_icon({{48, 8}, {80, 40}}, bitmap, 1, kRed);
  draw_text(everything, font("Hack"), 32, {8, 88}, U"A\U0001F600", kGreen);
  everything.stop_layer();
  Renderer fresh(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  const Bitmap expected = draw(fresh, everything);

  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Scene plain(1, fonts::ThinStrokes::OnLowDpiDisplays);
  plain.start_layer(std::nullopt);
  plain.draw_rect({{0, 0}, {160, 100}}).background = Fill::solid(kBlue);
  plain.stop_layer();
  (void)draw(renderer, plain);
  const Bitmap later = draw(renderer, everything);
  ASSERT_EQ(later.size.x, expected.size.x);
  ASSERT_EQ(later.size.y, expected.size.y);
  EXPECT_TRUE(later.rgba == expected.rgba);
}

// A glyph the font cannot rasterise is skipped; its neighbours and the layer's rects still draw.
TEST_F(RendererTest, AnUnrasterisableGlyphIsSkippedAlone) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  const fonts::FontId hack = font("Hack");
  const auto glyph_a = fonts->glyph_for_char(hack, U'H', false);
  ASSERT_TRUE(glyph_a);
  Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
  scene.start_layer(std::nullopt);
  scene.draw_rect({{100, 10}, {150, 60}}).background = Fill::solid(kBlue);
  scene.draw_glyph({10, 50}, glyph_a->glyph_id, hack, kWhite, 40);
  scene.draw_glyph({40, 50}, 0x7fffffff, hack, kWhite, 40);
  scene.draw_glyph({70, 50}, glyph_a->glyph_id, hack, kWhite, 40);
  scene.stop_layer();
  const Bitmap pixels = draw(renderer, scene);
  const auto lit = [&](int x0, int x1) {
    int count = 0;
    for (int y = 10; y < 60; ++y) {
      for (int x = x0; x < x1; ++x) count += pixels.rgba[(y * pixels.size.x + x) * 4] > 128;
    }
    return count;
  };
  EXPECT_GT(lit(10, 40), 50);
  EXPECT_GT(lit(70, 100), 50);
  EXPECT_EQ(pixels.rgba[(30 * pixels.size.x + 120) * 4 + 2], kBlue.b);
}

// A glyph that fails on every frame is reported on the first only; another one is reported too.
TEST_F(RendererTest, AFailingGlyphIsLoggedOnce) {
  base::LogCapture log("vuvodo::platform::renderer");
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  const fonts::FontId hack = font("Hack");
  auto scene_with = [&](fonts::GlyphId glyph) {
    Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
    scene.start_layer(std::nullopt);
    scene.draw_glyph({40, 50}, glyph, hack, kWhite, 40);
    scene.stop_layer();
    return scene;
  };
  for (int frame = 0; frame < 3; ++frame) draw(renderer, scene_with(0x7fffffff));
  EXPECT_EQ(log.lines().size(), 1u) << log.text();
  draw(renderer, scene_with(0x7ffffffe));
  EXPECT_EQ(log.lines().size(), 2u) << log.text();
}

// Full at the fade's start, gone at its end, whichever side the start is on.
TEST_F(RendererTest, HorizontalFadesRunFromStartToEnd) {
  struct Case {
    scene::HorizontalFade fade;
    int opaque_x;
    int clear_x;
  };
  const Case cases[] = {{{60, 100}, 50, 110}, {{100, 60}, 110, 50}};
  const fonts::FontId hack = font("Hack");
  const auto block = fonts->glyph_for_char(hack, U'\u2588', false);
  ASSERT_TRUE(block);
  for (const Case& c : cases) {
    Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
    Scene scene(1, fonts::ThinStrokes::OnLowDpiDisplays);
    scene.start_layer(std::nullopt);
    // One block glyph about 96 pixels wide covers the whole fade.
    scene.draw_glyph({30, 95}, block->glyph_id, hack, kWhite, 160).fade = c.fade;
    scene.stop_layer();
    const Bitmap pixels = draw(renderer, scene);
    const auto red_at = [&](int x) { return pixels.rgba[(50 * pixels.size.x + x) * 4]; };
    EXPECT_GE(red_at(c.opaque_x), 250) << c.fade.start;
    EXPECT_LE(red_at(c.clear_x), 5) << c.fade.start;
    EXPECT_GT(red_at(80), 80) << c.fade.start;
    EXPECT_LT(red_at(80), 175) << c.fade.start;
  }
}

}  // namespace
}  // namespace vuvodo::linux_platform
