/*
 * These tests lay out and paint a Container in a 100 by 100 frame and compare three results: the
 * size offered to the child, the child's recorded origin and the rectangles in the scene. Probe
 * children supply the measurements, and keep() leaves raw pointers to elements that the harness
 * then owns, so the harness has to outlive every use of those pointers. The last test reads the
 * scene's layers instead, as they decide what counts as covered.
 */
#include "ui/elements/container.h"

#include <gtest/gtest.h>

#include "ui/elements/element_test_support.h"
#include "ui/elements/stack.h"
#include "ui/scene/scene_dump.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

TEST(ContainerTest, AMarginOfTenLeavesTheChildEightyAndDrawsTheBoxInside) {
  Probe* child = nullptr;
  FrameHarness harness;
  auto scene = harness.frame(
      boxed(Container(keep(Probe({INFINITY, INFINITY}), child)).with_margin(Insets::uniform(10))));
  // The probe wants infinite space, so it takes the maximum offered: 100 less 10 on both sides is
  // 80.
  EXPECT_EQ(child->offered->max, (Vector2F{80, 80}));
  EXPECT_EQ(child->origin()->position, (Vector2F{10, 10}));
  EXPECT_EQ(scene->layers()[0].rects[0].bounds, (RectF{{10, 10}, {90, 90}}));
}

TEST(ContainerTest, PaddingBorderAndOverdrawPlaceTheBoxAndTheChild) {
  Probe* child = nullptr;
  Container* container = nullptr;
  FrameHarness harness;
  auto scene = harness.frame(
      keep(Container(keep(Probe({20, 10}), child))
               .with_margin({1, 2, 3, 4})
               .with_padding({5, 6, 7, 8})
               .with_border(Border{Fill::solid({0, 0, 0, 255}), 2, true, false, false, true})
               .with_overdraw({1, 1, 2, 2}),
           container));
  // Insets: x = 2 + 4 + 6 + 8 + 0 + 2 = 22, y = 1 + 3 + 5 + 7 + 2 + 0 = 18.
  EXPECT_EQ(*container->size(), (Vector2F{42, 28}));
  // Without margins the box is 36 by 24 at (2, 1). Overdraw moves the corner to (1, 0) and adds 2
  // to each length, so the far corner is (1 + 36 + 2, 0 + 24 + 2) = (39, 26).
  EXPECT_EQ(scene->layers()[0].rects[0].bounds, (RectF{{1, 0}, {39, 26}}));
  // The child sits at the moved box corner plus padding and border.
  EXPECT_EQ(child->origin()->position, (Vector2F{7, 7}));
}

TEST(ContainerTest, ATransparentBoxStillCoversAndItsOverlayDoesNot) {
  FrameHarness harness;
  auto scene = harness.frame(
      boxed(Stack()
                .with_child(Probe({100, 100}))
                .with_child(Container(Probe({20, 20})).with_overlay(Fill::solid({0, 0, 0, 128})))));
  EXPECT_EQ(dump_scene(*scene),
            "layer 0 clip none\n"
            "layer 1 clip none\n"
            "layer 2 clip none\n"
            "  rect (0, 0)-(20, 20) background none\n"
            "  covers (0, 0)-(20, 20)\n"
            "layer 3 clip none overlay\n"
            "  rect (0, 0)-(20, 20) background #00000080\n"
            "  covers (0, 0)-(20, 20)\n");
  // Coverage looks at layers above the given index: from 1 the transparent box in layer 2 counts,
  // from 2 there is only the overlay layer, which does not.
  EXPECT_TRUE(scene->is_covered({5, 5}, 1));
  EXPECT_FALSE(scene->is_covered({5, 5}, 2)) << "only the overlay lies above the box";
}

}  // namespace
}  // namespace vuvodo
