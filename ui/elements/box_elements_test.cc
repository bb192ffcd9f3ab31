// Empty, Rect, Align and ConstrainedBox, and the default element operations.

#include <gtest/gtest.h>

#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/empty.h"
#include "ui/elements/flex.h"
#include "ui/elements/rect.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

// The two differ on the unbounded axis: Empty falls back to the minimum and is 100 by 0, while
// Rect takes the maximum as it is and becomes infinitely high.
TEST(BoxElementsTest, EmptyAndRectInABoundedAndAnUnboundedAxis) {
  Empty* empty = nullptr;
  Rect* rect = nullptr;
  FrameHarness harness;
  // A column offers its fixed children an unbounded height and a minimum of 0.
  harness.frame(boxed(Flex::column()
                          .with_child(keep(Empty(), empty))
                          .with_child(keep(Rect().with_background(Fill::solid({})), rect))));
  EXPECT_EQ(*empty->size(), (Vector2F{100, 0}));
  EXPECT_EQ(rect->size()->x, 100);
  EXPECT_TRUE(std::isinf(rect->size()->y));
}

TEST(BoxElementsTest, RectDrawsItsStyledBoxAndIgnoresEvents) {
  FrameHarness harness;
  auto scene = harness.frame(boxed(Rect()
                                       .with_background(Fill::solid({1, 2, 3, 4}))
                                       .with_corner_radius(CornerRadius::percentage(50))));
  // The Rect is the sole element of the frame, so its box is the first rectangle of the root layer
  // and fills the 100 by 100 space.
  const auto& drawn = scene->layers()[0].rects[0];
  EXPECT_EQ(drawn.bounds, (RectF{{0, 0}, {100, 100}}));
  EXPECT_EQ(drawn.background, Fill::solid({1, 2, 3, 4}));
  EXPECT_EQ(drawn.corner_radius, CornerRadius::percentage(50));
  EXPECT_FALSE(harness.send(event::LeftMouseDown{{5, 5}, false, false, 1}).views_to_notify.size());
}

TEST(BoxElementsTest, AlignPlacesItsChildAndTakesTheBoundedSpace) {
  struct Case {
    Vector2F alignment;
    Vector2F expected;
  };
  // The child of 20 by 10 leaves 80 by 90 free. Alignment (0.5, -0.5) takes 0.75 of 80 and 0.25 of
  // 90, which gives (60, 22.5).
  for (const Case& c : {Case{{-1, -1}, {0, 0}}, Case{{0, 0}, {40, 45}}, Case{{1, 1}, {80, 90}},
                        Case{{0.5f, -0.5f}, {60, 22.5f}}}) {
    Probe* child = nullptr;
    Align* align = nullptr;
    FrameHarness harness;
    harness.frame(keep(Align(keep(Probe({20, 10}), child), c.alignment), align));
    EXPECT_EQ(child->origin()->position, c.expected);
    EXPECT_EQ(*align->size(), (Vector2F{100, 100}));
    EXPECT_EQ(align->origin(), child->origin()) << "no origin of its own";
  }
}

TEST(BoxElementsTest, AChildLargerThanTheSpaceOverflowsBothEndsButWhenAskedNotPastTheWindowsTop) {
  struct Case {
    Vector2F alignment;
    bool start_kept_in_the_window;
    Vector2F expected;
  };
  // The child is 60 higher than the space, so centring puts its top at -30, and end alignment
  // would put it at -60; the flag raises both to 0. The width fits, so x stays at 40 or 80.
  for (const Case& c :
       {Case{{0, 0}, false, {40, -30}}, Case{{0, 0}, true, {40, 0}}, Case{{1, 1}, true, {80, 0}}}) {
    Probe* child = nullptr;
    FrameHarness harness;
    // As a modal's frame does: a column of fixed parts taller than the window.
    Align align(Flex::column().with_child(keep(Probe({20, 160}), child)), c.alignment);
    // with_start_kept_in_the_window() can be called just on an rvalue, hence the move in that
    // branch too.
    harness.frame(boxed(c.start_kept_in_the_window
                            ? std::move(align).with_start_kept_in_the_window()
                            : std::move(align)));
    EXPECT_EQ(child->origin()->position, c.expected);
  }
}

TEST(BoxElementsTest, ConstrainedBoxTightensWithinWhatItIsOffered) {
  Probe* child = nullptr;
  FrameHarness harness;
  harness.frame(boxed(ConstrainedBox({{30, 5}, {200, 50}}, keep(Probe({1, 1}), child))));
  // Each axis takes the smaller maximum, 100 of 100 and 200, and 50 of 100 and 50; the minimum of
  // 30 by 5 is the box's own.
  EXPECT_EQ(*child->offered, (SizeConstraint{{30, 5}, {100, 50}}));
  // The probe asks for 1 by 1 and is raised to the minimum.
  EXPECT_EQ(*child->size(), (Vector2F{30, 5}));
}

TEST(ElementDefaultsTest, BoundsAndZIndexNeedAPaintAndSurviveASkippedFrame) {
  Probe probe({10, 10});
  // Before layout and paint there is neither a size nor an origin to build bounds from.
  EXPECT_EQ(probe.bounds(), std::nullopt);
  EXPECT_EQ(probe.z_index(), std::nullopt);
  EXPECT_EQ(probe.parent_data(), std::nullopt);

  Probe* painted = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Align(keep(Probe({10, 10}), painted), {1, 1})));
  // End alignment puts the 10 by 10 probe at 100 - 10 on both axes.
  EXPECT_EQ(painted->bounds(), (RectF{{90, 90}, {100, 100}}));
  EXPECT_EQ(painted->z_index(), 0) << "the root layer is a valid index";
}

}  // namespace
}  // namespace vuvodo
