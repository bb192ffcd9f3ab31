/*
 * Checks that the clip limits both what is drawn and what can be hit, that a child outside it is
 * skipped for paint and events alike, and that painting without a size stops the program.
 */
#include "ui/elements/clipped.h"

#include <gtest/gtest.h>

#include "ui/elements/element_test_support.h"
#include "ui/elements/flex.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

TEST(ClippedTest, PaintsItsChildInALayerClippedToItsVisibleArea) {
  Probe* child = nullptr;
  FrameHarness harness;
  auto scene =
      harness.frame(boxed(Clipped(keep(Probe({30, 30}, "", true), child), Vector2F{10, 10})));
  ASSERT_EQ(scene->layers().size(), 2u);
  EXPECT_EQ(scene->layers()[1].clip_bounds, (RectF{{0, 0}, {10, 10}}));
  // The 30 by 30 child's hit area is cut to the clip as well, so the hidden part cannot be hit.
  EXPECT_EQ(scene->layers()[1].hit_test_tree.rects()[0], (RectF{{0, 0}, {10, 10}}));
  EXPECT_EQ(child->z_index(), 1);
}

TEST(ClippedTest, AChildWhollyOutsideTheClipIsNotPaintedAndGetsNoEvents) {
  auto log = std::make_shared<std::vector<std::string>>();
  Probe* inner = nullptr;
  FrameHarness harness;
  // The outer clip is 10 high; the inner clipped area starts below it.
  harness.frame(boxed(Clipped(Flex::column()
                                  .with_child(Probe({10, 20}))
                                  .with_child(Clipped(keep(Probe({10, 10}, "inner"), inner))),
                              Vector2F{10, 10})));
  // Attached after the frame, so the log can hold just what the event below causes.
  inner->log = log;
  EXPECT_EQ(inner->origin(), std::nullopt);
  EXPECT_EQ(inner->bounds(), std::nullopt);
  EXPECT_EQ(inner->z_index(), std::nullopt);
  // The point lies where the inner child would be, 20 to 30 down, so its silence comes from the
  // clip and not from a miss.
  harness.send(event::LeftMouseDown{{5, 25}, false, false, 1});
  EXPECT_TRUE(log->empty());
}

TEST(ClippedDeathTest, PaintWithoutAnySizeStops) {
  Scene scene(1, fonts::ThinStrokes::Never);
  RenderedViews views;
  fonts::Cache fonts(nullptr);
  assets::Cache assets;
  StackContext stack;
  PaintContext cx(views, fonts, assets, stack, scene);
  AppContext app(std::make_shared<fonts::Cache>(nullptr));
  // Given no size and not laid out, so neither it nor its child has one to offer.
  Clipped clipped(Probe({1, 1}));
  EXPECT_DEATH(clipped.paint({0, 0}, cx, app),
               "Clipped element should have a size at time of paint");
}

}  // namespace
}  // namespace vuvodo
