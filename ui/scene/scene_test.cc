/*
 * Checks a scene's layer stack, its clips and what it records as covering the mouse. A new scene
 * already has an unclipped root layer at index 0. Layers opened later take the next indices in
 * opening order and keep them after they are stopped, so the tests address them by constants. One
 * parameterised test covers how recorded rectangles are clipped; the others cover occlusion, clip
 * inheritance, visible rectangles, the root layer and the text dump.
 */
#include "ui/scene/scene.h"

#include <gtest/gtest.h>

#include "ui/scene/scene_dump.h"

namespace vuvodo {
namespace {

RectF rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

// `recorded_as` is read only when `recorded` is true. `name` becomes part of the test's name, so
// it must be unique and made of letters, digits and underscores.
struct RecordingCase {
  const char* name;
  RectF drawn;
  bool recorded;
  RectF recorded_as;
};

class SceneRecordingTest : public ::testing::TestWithParam<RecordingCase> {};

// Drawn into a layer clipped to (10, 10)-(20, 20).
TEST_P(SceneRecordingTest, AClippedLayerRecordsOnlyWhatIntersectsItsClip) {
  const RecordingCase& c = GetParam();
  Scene scene(1, fonts::ThinStrokes::Never);
  scene.start_layer(rect(10, 10, 20, 20));
  scene.draw_rect(c.drawn);
  const Layer& layer = scene.layers()[1];
  EXPECT_EQ(layer.rects.size(), 1u) << "the primitive is kept either way";
  // An assertion that ends the test, because the lookup of the first rectangle below needs the
  // list not to be empty.
  ASSERT_EQ(layer.hit_test_tree.size(), c.recorded ? 1u : 0u);
  if (c.recorded) {
    EXPECT_EQ(layer.hit_test_tree.rects()[0], c.recorded_as);
  }
}

// The recorded area is the intersection with the clip: for "Overlapping" the larger minimum is
// (15, 10) and the smaller maximum (20, 15). Rectangles that only touch the clip, as at x = 20,
// share an area of zero width or height and are not recorded. Reversed corners are put in order
// instead of being taken as empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneRecordingTest,
    ::testing::Values(RecordingCase{"Outside", rect(30, 30, 40, 40), false, {}},
                      RecordingCase{"TouchingTheRightEdge", rect(20, 10, 30, 20), false, {}},
                      RecordingCase{"TouchingTheTopEdge", rect(10, 0, 20, 10), false, {}},
                      RecordingCase{"Inside", rect(12, 12, 18, 18), true, rect(12, 12, 18, 18)},
                      RecordingCase{"Overlapping", rect(15, 5, 25, 15), true, rect(15, 10, 20, 15)},
                      RecordingCase{"ReversedCorners", rect(18, 18, 12, 12), true,
                                    rect(12, 12, 18, 18)}),
    [](const auto& info) { return std::string(info.param.name); });

// Each layer holds its rectangle at a different place, so each point below tests one reason to
// count or ignore a layer.
TEST(SceneTest, CoverageCountsOnlyLaterNonOverlayLayersAndIncludesEdges) {
  Scene scene(1, fonts::ThinStrokes::Never);
  scene.draw_rect(rect(0, 0, 100, 100));  // layer 0
  scene.start_layer(std::nullopt);        // layer 1
  scene.draw_rect(rect(10, 10, 20, 20));
  scene.stop_layer();
  scene.start_layer(std::nullopt);  // layer 2, an overlay
  scene.mark_active_layer_overlay();
  scene.draw_rect(rect(50, 50, 60, 60));
  scene.stop_layer();
  scene.start_layer(std::nullopt);  // layer 3, decoration only
  scene.draw_rect_without_recording(rect(70, 70, 80, 80));
  scene.stop_layer();

  EXPECT_TRUE(scene.is_covered({10, 10}, 0)) << "a corner of the rectangle";
  EXPECT_TRUE(scene.is_covered({20, 15}, 0)) << "its right edge";
  EXPECT_FALSE(scene.is_covered({20.01f, 15}, 0));
  // With z-index 1 only layers 2 and 3 are looked at, and neither has anything at (15, 15), so the
  // rectangle in layer 1 does not cover its own layer's elements.
  EXPECT_FALSE(scene.is_covered({15, 15}, 1)) << "the element's own layer";
  EXPECT_FALSE(scene.is_covered({55, 55}, 0)) << "overlay layers never cover";
  EXPECT_FALSE(scene.is_covered({75, 75}, 0)) << "unrecorded rectangles never cover";
  EXPECT_FALSE(scene.is_covered({15, 15}, 3)) << "nothing after the last layer";
  // An index far past the last layer must give false, not read outside the layer list.
  EXPECT_FALSE(scene.is_covered({15, 15}, 500));
}

TEST(SceneTest, ImagesAndIconsCoverButGlyphsDoNot) {
  Scene scene(2, fonts::ThinStrokes::Always);
  scene.start_layer(std::nullopt);
  auto bitmap = std::make_shared<const Bitmap>();
  scene.draw_image(rect(0, 0, 10, 10), bitmap, 0.5f);
  scene.draw_icon(rect(20, 0, 30, 10), bitmap, 1, {1, 2, 3, 4});
  // The fade is set through the returned reference in the same statement, before another draw into
  // the layer can make that reference stale.
  scene.draw_glyph({40, 5}, 7, fonts::FontId{1}, {}, 12).fade = scene::HorizontalFade{40, 50};
  EXPECT_TRUE(scene.is_covered({5, 5}, 0));
  EXPECT_TRUE(scene.is_covered({25, 5}, 0));
  EXPECT_FALSE(scene.is_covered({40, 5}, 0));
  EXPECT_EQ(scene.scale_factor(), 2);
  EXPECT_EQ(scene.thin_strokes(), fonts::ThinStrokes::Always);
}

// The three layers are nested, none stopped before the next opens, so layer 2 takes its clip from
// layer 1, and stopping layer 3 makes 2 active again.
TEST(SceneTest, ANewLayerInheritsTheClipUnlessGivenOne) {
  Scene scene(1, fonts::ThinStrokes::Never);
  scene.start_layer(rect(0, 0, 50, 50));
  scene.start_layer(std::nullopt);
  scene.start_layer(rect(100, 100, 200, 200));
  EXPECT_EQ(scene.layers()[2].clip_bounds, rect(0, 0, 50, 50));
  EXPECT_EQ(scene.layers()[3].clip_bounds, rect(100, 100, 200, 200)) << "not intersected";
  EXPECT_EQ(scene.active_layer_index(), 3u);
  scene.stop_layer();
  EXPECT_EQ(scene.active_layer_index(), 2u);
}

TEST(SceneTest, VisibleRectIsTheElementCutByItsLayersClip) {
  Scene scene(1, fonts::ThinStrokes::Never);
  scene.start_layer(rect(0, 0, 50, 50));
  // The element spans (40, 40) to (60, 60), and the clip of layer 1, named by the origin's second
  // member, cuts it at 50.
  EXPECT_EQ(scene.visible_rect({{40, 40}, 1}, {20, 20}), rect(40, 40, 50, 50));
  EXPECT_EQ(scene.visible_rect({{60, 0}, 1}, {20, 20}), std::nullopt);
  EXPECT_EQ(scene.visible_rect({{-10, -10}, 0}, {20, 20}), rect(0, 0, 10, 10))
      << "an unclipped layer is cut at 0 by MAX_RECT";
  EXPECT_EQ(scene.visible_rect({{10, 10}, 0}, {0, 20}), std::nullopt) << "zero width";
}

TEST(SceneDeathTest, PoppingTheRootLayerStops) {
  Scene scene(1, fonts::ThinStrokes::Never);
  // The root layer is active from construction, so the first unmatched stop would empty the stack.
  // The process must end there, with this message on stderr.
  EXPECT_DEATH(scene.stop_layer(), "popped the last layer from active_layer_index_stack");
}

TEST(SceneDumpTest, PrintsLayersClipsPrimitivesAndCoverage) {
  // Both rectangle and layer carry non-default attributes, so the optional parts of the lines
  // appear. The glyph in layer 1 adds no "covers" line.
  Scene scene(1, fonts::ThinStrokes::Never);
  scene::Rect& box = scene.draw_rect(rect(0, 0, 10, 10));
  box.background = Fill::solid({255, 0, 0, 255});
  box.border = Border::all(1, Fill::solid({0, 0, 0, 255}));
  box.corner_radius = CornerRadius::pixels(4);
  scene.start_layer(rect(0, 0, 5, 5));
  scene.mark_active_layer_overlay();
  scene.draw_glyph({1, 2}, 3, fonts::FontId{4}, {0, 0, 255, 255}, 10);
  scene.stop_layer();
  EXPECT_EQ(dump_scene(scene),
            "layer 0 clip none\n"
            "  rect (0, 0)-(10, 10) background #ff0000ff border 1 tlbr #000000ff radius 4px all\n"
            "  covers (0, 0)-(10, 10)\n"
            "layer 1 clip (0, 0)-(5, 5) overlay\n"
            "  glyph 3 font 4 size 10 at (1, 2) color #0000ffff\n");
}

}  // namespace
}  // namespace vuvodo
