/*
 * Checks that redrawing the damaged parts of a kept picture ends in the same pixels as drawing the
 * whole scene. A Picture holds the content, paint turns it into a new Scene, and
 * draw_scene_retained draws that into a RetainedFrame; a frame with its own framebuffer then needs
 * present before the target shows it. Expected pixels come from a whole draw by the same renderer,
 * not from stored images. Further tests cover an unchanged scene, a forgotten picture and two
 * frames of different sizes sharing one renderer.
 */
#include "ui/platform/linux/renderer/retained_frame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ui/platform/linux/renderer/gl_test_fixture.h"

namespace vuvodo::linux_platform {
namespace {

using base::ColorU;

// The scene's background, the expected first rectangle and the pixel loops repeat 320 and 200 as
// literals, so a new size has to change them as well.
constexpr Vector2I kSize{320, 200};

// What the test scene shows; each case changes one thing of it.
struct Picture {
  std::u32string typed = U"$ echo hi";
  ColorU output_color{40, 200, 90, 255};
  Vector2F card{200, 30};
  RectF clip{{10, 120}, {300, 190}};
  // Null until a test sets it; each test does so before it calls paint.
  SharedBitmap image;
};

SharedBitmap checkerboard(uint8_t shade) {
  auto bitmap = std::make_shared<Bitmap>();
  bitmap->size = {8, 8};
  for (int i = 0; i < 64; ++i) {
    // Squares alternate by the parity of row plus column: i = 0 gives 0 + 0 and takes the shade, i
    // = 1 and i = 8 both give 1 and take 255. The shade reaches red and green alone, so two boards
    // differ in content but not in size.
    const uint8_t value = ((i / 8 + i % 8) % 2 == 0) ? shade : 255;
    const uint8_t pixel[4] = {value, value, 200, 255};
    bitmap->rgba.insert(bitmap->rgba.end(), pixel, pixel + 4);
  }
  return bitmap;
}

class RetainedFrameTest : public GlTest {
 protected:
  void SetUp() override { use_target(kSize); }

  // Equal pictures give scenes of equal content in separate objects. The scale is 1, so the
  // coordinates here are device pixels.
  SharedScene paint(const Picture& picture) {
    auto scene = std::make_shared<Scene>(1, fonts::ThinStrokes::OnLowDpiDisplays);
    const fonts::FontId hack = font("Hack");
    scene->start_layer(std::nullopt);
    scene->draw_rect({{0, 0}, {320, 200}}).background = Fill::solid({30, 30, 34, 255});
    draw_text(*scene, hack, 13, {6, 18}, U"$ ls", {230, 230, 230, 255});
    draw_text(*scene, hack, 13, {6, 36}, U"a.txt  b.txt", picture.output_color);
    draw_text(*scene, hack, 13, {6, 54}, picture.typed, {230, 230, 230, 255});
    auto& card = scene->draw_rect({picture.card, picture.card + Vector2F{80, 40}});
    card.background = Fill::solid({220, 40, 40, 255});
    card.corner_radius = CornerRadius::pixels(6);
    card.drop_shadow = DropShadow{{3, 3}, 4, 1, {0, 0, 0, 160}};
    scene->draw_image({{250, 90}, {282, 122}}, picture.image, 1);
    // Both the rect and the text start left of the clip's edge at x = 10, so what shows of them
    // depends on the clip and not just on their own bounds.
    scene->start_layer(picture.clip);
    scene->draw_rect({{0, 100}, {320, 200}}).background = Fill::solid({40, 80, 220, 255});
    draw_text(*scene, hack, 13, {4, 150}, U"clipped text runs past the clip", {250, 250, 250, 255});
    scene->stop_layer();
    scene->stop_layer();
    return scene;
  }
};

// The name becomes part of a test's name, where gtest accepts only letters, digits and
// underscores.
struct Change {
  const char* name;
  std::function<void(Picture&)> apply;
};

void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }

// Each change with the picture kept in the frame's own framebuffer and presented into the
// target (false), or kept in the target's framebuffer itself, as in a window's back buffer.
class RetainedFrameChangeTest : public RetainedFrameTest,
                                public testing::WithParamInterface<std::tuple<Change, bool>> {};

bool inside(const std::vector<ScissorRect>& rects, uint64_t x, uint64_t y) {
  for (const ScissorRect& rect : rects) {
    // Right and bottom edges are exclusive: a rect at x = 0 of width 320 holds 319 but not 320.
    if (x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height) {
      return true;
    }
  }
  return false;
}

// Drawing only what changed over the kept picture gives the picture a whole redraw of the new
// scene gives, pixel for pixel, and redraws a part of the window that holds every changed pixel.
TEST_P(RetainedFrameChangeTest, RedrawsTheChangedPartToTheWholeRedrawsPicture) {
  const auto& [change, in_target] = GetParam();
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Picture before_picture;
  before_picture.image = checkerboard(0);
  Picture after_picture = before_picture;
  change.apply(after_picture);
  // Both scenes exist before anything is drawn, so the two bitmaps of the image case are alive
  // together and cannot share an address.
  const SharedScene before = paint(before_picture);
  const SharedScene after = paint(after_picture);

  auto frame = in_target ? std::make_unique<RetainedFrame>(target->framebuffer())
                         : std::make_unique<RetainedFrame>();
  target->bind();
  const auto first = renderer.draw_scene_retained(before, target->drawable_size(), *frame);
  // A new frame holds no picture yet, so the first draw has to report the whole drawable as one
  // rectangle.
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], (ScissorRect{0, 0, 320, 200}));
  const Bitmap kept_before = target->read_pixels();
  const Bitmap whole_before = draw(renderer, *before);
  // A picture in the frame's own framebuffer has not been presented at this point, so the target
  // has nothing of it to compare.
  if (in_target) {
    EXPECT_TRUE(kept_before.rgba == whole_before.rgba);
  }

  // Drawing the redrawn parts alone over the earlier picture completes the new one.
  target->bind();
  const auto damage = renderer.draw_scene_retained(after, target->drawable_size(), *frame);
  if (!in_target) renderer.present(*frame, target->framebuffer());
  const Bitmap retained = target->read_pixels();
  const Bitmap whole_after = draw(renderer, *after);
  ASSERT_EQ(retained.size, whole_after.size);
  EXPECT_TRUE(retained.rgba == whole_after.rgba);

  uint64_t redrawn = 0;
  for (const ScissorRect& rect : damage) redrawn += rect.width * rect.height;
  EXPECT_GT(redrawn, 0u);
  // The limit is half the window, 32000 of 64000 pixels; without it, redrawing everything would
  // pass too. Overlapping rectangles would count twice in the sum.
  EXPECT_LT(redrawn, 320u * 200u / 2);
  size_t changed = 0;
  size_t outside = 0;
  for (uint64_t y = 0; y < 200; ++y) {
    for (uint64_t x = 0; x < 320; ++x) {
      const size_t at = (y * 320 + x) * 4;
      if (std::equal(whole_before.rgba.begin() + at, whole_before.rgba.begin() + at + 4,
                     whole_after.rgba.begin() + at)) {
        continue;
      }
      ++changed;
      if (!inside(damage, x, y)) ++outside;
    }
  }
  // A change that altered no pixel would make the check on outside pass without testing anything.
  EXPECT_GT(changed, 0u);
  EXPECT_EQ(outside, 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RetainedFrameChangeTest,
    testing::Combine(testing::Values(Change{"TypedCharacter", [](Picture& p) { p.typed += U"!"; }},
                                     Change{"RecolouredLine",
                                            [](Picture& p) {
                                              p.output_color = {200, 200, 40, 255};
                                            }},
                                     Change{"MovedShadowedCard",
                                            [](Picture& p) {
                                              p.card = p.card + Vector2F{5, 3};
                                            }},
                                     Change{"NarrowedClip", [](Picture& p) { p.clip.max.x = 200; }},
                                     Change{"OtherImageOfTheSameSize",
                                            [](Picture& p) { p.image = checkerboard(90); }}),
                     testing::Bool()),
    [](const testing::TestParamInfo<std::tuple<Change, bool>>& info) {
      return std::string(std::get<0>(info.param).name) +
             (std::get<1>(info.param) ? "KeptInTheTarget" : "KeptInItsOwnFramebuffer");
    });

TEST_F(RetainedFrameTest, AnUnchangedSceneRedrawsNothingAndKeepsThePicture) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Picture picture;
  picture.image = checkerboard(0);
  RetainedFrame frame;
  target->bind();
  (void)renderer.draw_scene_retained(paint(picture), target->drawable_size(), frame);
  // Another scene object with the same content, as each frame paints a new one.
  const SharedScene again = paint(picture);
  target->bind();
  // The comparison has to go by content, since the scene object is a new one; the bitmap in it is
  // shared with the first.
  EXPECT_TRUE(renderer.draw_scene_retained(again, target->drawable_size(), frame).empty());
  renderer.present(frame, target->framebuffer());
  EXPECT_TRUE(target->read_pixels().rgba == draw(renderer, *again).rgba);
}

// A picture kept in a framebuffer that lost its pixels (a swapped back buffer) is drawn whole
// again once forgotten, though the scene is the same.
TEST_F(RetainedFrameTest, AForgottenPictureIsDrawnWholeAgain) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Picture picture;
  picture.image = checkerboard(0);
  RetainedFrame frame(target->framebuffer());
  target->bind();
  (void)renderer.draw_scene_retained(paint(picture), target->drawable_size(), frame);
  // Overwrites the kept pixels behind the frame's back. The target is still bound, because
  // draw_scene_retained binds again what it found bound.
  glClearColor(1, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // Without this the same scene would match the frame's tiles, nothing would be redrawn and the
  // magenta would stay.
  frame.forget();
  const SharedScene again = paint(picture);
  const auto redrawn = renderer.draw_scene_retained(again, target->drawable_size(), frame);
  EXPECT_EQ(redrawn, (std::vector<ScissorRect>{{0, 0, 320, 200}}));
  EXPECT_TRUE(target->read_pixels().rgba == draw(renderer, *again).rgba);
}

// One renderer presents pictures of two sizes in turn: each covers its own size whole, upright.
TEST_F(RetainedFrameTest, PicturesOfOtherSizesArePresentedWhole) {
  Renderer renderer(fonts, fonts::ThinStrokes::OnLowDpiDisplays);
  Picture picture;
  picture.image = checkerboard(0);
  const SharedScene large = paint(picture);
  // Different text tells the two pictures apart, so presenting the wrong frame's picture would
  // show.
  picture.typed = U"$ exit";
  const SharedScene small = paint(picture);
  const Vector2F small_size{200, 120};
  RetainedFrame large_frame;
  RetainedFrame small_frame;
  target->bind();
  (void)renderer.draw_scene_retained(large, target->drawable_size(), large_frame);
  renderer.present(large_frame, target->framebuffer());
  (void)renderer.draw_scene_retained(small, small_size, small_frame);
  renderer.present(small_frame, target->framebuffer());
  const Bitmap presented = target->read_pixels();

  // The same pixels drawn straight into the target over the large picture.
  renderer.present(large_frame, target->framebuffer());
  // draw_scene draws into whatever is bound, so the target is bound explicitly after present.
  // Pixels beyond 200 by 120 come from the large picture in both readings, which lets the whole
  // target be compared.
  target->bind();
  renderer.draw_scene(*small, small_size);
  const Bitmap drawn = target->read_pixels();
  EXPECT_TRUE(presented.rgba == drawn.rgba);
}

}  // namespace
}  // namespace vuvodo::linux_platform
