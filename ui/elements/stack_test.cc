/*
 * Runs stacks of probes through whole frames and checks sizes, layers, placement, flipping, keys
 * saved before or after their use, and mouse events. The placement and flipping tests share
 * popover_stack, whose first child saves the rectangle that the second is placed against. Pointers
 * handed to keep are read once the frame has run. The window is 100 by 100 unless a test passes
 * another size.
 */
#include "ui/elements/stack.h"

#include <gtest/gtest.h>

#include "ui/elements/align.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/flex.h"
#include "ui/elements/save_position.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

TEST(StackTest, TakesTheLargestChildAndPositionedChildrenNeverEnlargeIt) {
  Stack* stack = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Align(keep(
      Stack()
          .with_child(Probe({50, 10}))
          .with_child(Probe({20, 40}))
          .with_positioned_child(boxed(Probe({90, 90})),
                                 {{std::nullopt, 0, false, XAxisAnchor::Left, XAxisAnchor::Left},
                                  {std::nullopt, 0, false, YAxisAnchor::Top, YAxisAnchor::Top}}),
      stack))));
  // Each axis takes its own maximum: 50 from the first probe and 40 from the second. Layout starts
  // from the constraint's minimum, so this holds only while the minimum that reaches the stack is
  // no larger than that.
  EXPECT_EQ(*stack->size(), (Vector2F{50, 40}));
}

TEST(StackTest, EachChildGetsALayerOfItsOwn) {
  Probe* first = nullptr;
  Probe* second = nullptr;
  FrameHarness harness;
  auto scene = harness.frame(boxed(
      Stack().with_child(keep(Probe({10, 10}), first)).with_child(keep(Probe({10, 10}), second))));
  // One layer is there besides the two that the children add, which is why the children's indices
  // start at 1.
  EXPECT_EQ(scene->layers().size(), 3u);
  EXPECT_EQ(first->z_index(), 1);
  EXPECT_EQ(second->z_index(), 2);
}

// A button saved in the first child, a popover positioned against it in the second.
ElementBox popover_stack(OffsetPositioning positioning, Probe*& popover, Vector2F popover_size) {
  // The column puts the 40 by 20 button under a 10 by 30 probe. It must come before the popover:
  // the button's rectangle is published when the first child's frame closes, just in time for the
  // popover to be placed in the same frame.
  return boxed(
      Stack()
          .with_child(Flex::column()
                          .with_child(Probe({10, 30}))
                          .with_child(SavePosition(Probe({40, 20}), "button")))
          .with_positioned_child(keep(Probe(popover_size), popover), std::move(positioning)));
}

// One row of the table below. `from_bottom` takes the button's bottom left corner as the reference
// point instead of its top left, and `anchor` is the point of the popover that is put there before
// `offset` is added.
struct PlacementCase {
  const char* name;
  bool from_bottom;
  Vector2F offset;
  bool bounded;
  ChildAnchor anchor;
  Vector2F popover_size;
  Vector2F expected;
};

class StackPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

// The button is saved at (0, 30)-(40, 50); the stack is 40 x 50.
TEST_P(StackPlacementTest, PlacesAgainstTheSavedRectangleInTheSameFrame) {
  const PlacementCase& c = GetParam();
  auto positioning = c.from_bottom ? OffsetPositioning::offset_from_bottom_left_of_stack_child(
                                         "button", c.offset, c.bounded, c.anchor)
                                   : OffsetPositioning::offset_from_top_left_of_stack_child(
                                         "button", c.offset, c.bounded, c.anchor);
  Probe* popover = nullptr;
  FrameHarness harness;
  harness.frame(popover_stack(positioning, popover, c.popover_size));
  // A popover that was not placed has no origin; stopping here keeps the next line from
  // dereferencing an empty optional.
  ASSERT_TRUE(popover->origin());
  EXPECT_EQ(popover->origin()->position, c.expected);
}

// Unbounded rows are plain sums: the bottom right corner of a 10 by 10 popover on (0, 50) gives
// (-10, 40), and its top middle on (0, 30) gives (-5, 30). Bounded rows are clamped to the 40 by
// 50 stack: x = 95 becomes 40 - 10 = 30. The 60 wide popover first gets 40 - 60 = -20, then 0 from
// the window clamp. Names become part of the test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, StackPlacementTest,
    ::testing::Values(
        PlacementCase{
            "TopLeftPlusOffset", false, {5, 3}, false, ChildAnchor::TopLeft, {10, 10}, {5, 33}},
        PlacementCase{
            "BottomLeftOfTheButton", true, {0, 0}, false, ChildAnchor::TopLeft, {10, 10}, {0, 50}},
        PlacementCase{"BottomRightCornerOnTheAnchor",
                      true,
                      {0, 0},
                      false,
                      ChildAnchor::BottomRight,
                      {10, 10},
                      {-10, 40}},
        PlacementCase{"TopMiddleCentresOnTheAnchor",
                      false,
                      {0, 0},
                      false,
                      ChildAnchor::TopMiddle,
                      {10, 10},
                      {-5, 30}},
        PlacementCase{"BoundedMovesANegativeXToZero",
                      true,
                      {0, 0},
                      true,
                      ChildAnchor::BottomRight,
                      {10, 10},
                      {0, 40}},
        PlacementCase{"BoundedMovesLeftToMeetTheRightEdge",
                      false,
                      {95, 0},
                      true,
                      ChildAnchor::TopLeft,
                      {10, 10},
                      {30, 30}},
        // Wider than the stack, it still stays inside the 100-pixel window, from its left edge.
        PlacementCase{"BoundedWiderThanTheStackStaysInTheWindow",
                      false,
                      {0, 0},
                      true,
                      ChildAnchor::TopLeft,
                      {60, 10},
                      {0, 30}}),
    [](const auto& info) { return std::string(info.param.name); });

// Above the button while there is room above it, below it where there is not.
TEST(StackTest, AFlippingChildGoesBelowItsReferenceWhereItWouldStartAboveTheWindow) {
  // The first choice is y = 30 - height - 5. Height 20 gives 5, and 25 gives 0, which still counts
  // as inside. Height 40 gives -15, so the popover flips to 50 + 5 = 55 and ends at 95, within the
  // window of 100.
  const struct {
    float height;
    float expected_y;
  } cases[] = {{20, 5}, {25, 0}, {40, 55}};
  for (const auto& c : cases) {
    const OffsetPositioning positioning{
        {"button", 0, false, XAxisAnchor::Left, XAxisAnchor::Left},
        {"button", -5, false, YAxisAnchor::Top, YAxisAnchor::Bottom, /*flips=*/true}};
    Probe* popover = nullptr;
    FrameHarness harness;
    harness.frame(popover_stack(positioning, popover, {10, c.height}));
    ASSERT_TRUE(popover->origin());
    EXPECT_EQ(popover->origin()->position, (Vector2F{0, c.expected_y})) << c.height;
  }
}

// Below the button while the window has room under it, above it where only that side has room,
// and moved up to the window's foot where neither side has.
TEST(StackTest, AFlippingChildGoesAboveItsReferenceWhereItWouldEndPastTheWindow) {
  // The first choice is y = 50, the flipped one 30 - height. Window 70 with height 25 flips to 5.
  // Height 60 would flip to -30, so it stays at 50 and is clamped to 70 - 60 = 10. In windows of
  // 50 and 55 a height of 60 clamps to 0, as staying at 50 would leave it less than half the
  // window. In the last row 120 - 50 = 70 is at least half of 120, so 50 is kept.
  const struct {
    float window_height;
    float height;
    float expected_y;
  } cases[] = {{100, 40, 50},
               {70, 25, 5},
               {70, 60, 10},
               {50, 60, 0},
               {55, 60, 0},
               // As tall as the window, it stays under its reference, which leaves it most.
               {120, 200, 50}};
  for (const auto& c : cases) {
    const OffsetPositioning positioning = OffsetPositioning::offset_from_bottom_left_of_stack_child(
                                              "button", {0, 0}, false, ChildAnchor::TopLeft)
                                              .flipping();
    Probe* popover = nullptr;
    FrameHarness harness;
    harness.frame(popover_stack(positioning, popover, {10, c.height}), {100, c.window_height});
    ASSERT_TRUE(popover->origin());
    EXPECT_EQ(popover->origin()->position, (Vector2F{0, c.expected_y}))
        << c.window_height << " " << c.height;
  }
}

TEST(StackTest, AMissingKeySkipsTheChildUntilItIsSavedAndEventsFollowPainting) {
  auto log = std::make_shared<std::vector<std::string>>();
  Probe* popover = nullptr;
  FrameHarness harness;
  harness.frame(
      boxed(Stack().with_positioned_child(keep(Probe({10, 10}, "popover"), popover),
                                          OffsetPositioning::offset_from_top_left_of_stack_child(
                                              "later", {0, 0}, false, ChildAnchor::TopLeft))));
  popover->log = log;
  EXPECT_EQ(popover->origin(), std::nullopt);
  // The click lies where the popover would be if it had fallen back to the stack's origin, so an
  // empty log shows that dispatch passed it by.
  harness.send(event::LeftMouseDown{{5, 5}, false, false, 1});
  EXPECT_TRUE(log->empty()) << "never painted, so no events";
}

TEST(StackTest, APositionSavedLaterInTheFrameIsUsedFromThePreviousFrame) {
  Probe* popover = nullptr;
  FrameHarness harness;
  Probe* moving = nullptr;
  harness.frame(
      boxed(Stack()
                .with_positioned_child(keep(Probe({5, 5}), popover),
                                       OffsetPositioning::offset_from_top_left_of_stack_child(
                                           "anchor", {0, 0}, false, ChildAnchor::TopLeft))
                .with_child(Align(SavePosition(keep(Probe({10, 10}), moving), "anchor"), {1, 1}))));
  // The popover is the first child, so when it is placed in the first frame nothing has been
  // published under the key.
  EXPECT_EQ(popover->origin(), std::nullopt) << "saved after the popover was placed";
  EXPECT_EQ(harness.presenter.saved_position("anchor"), (RectF{{90, 90}, {100, 100}}));
  // Published positions outlive the frame, so this second frame finds the rectangle that the first
  // one left behind.
  harness.again();
  EXPECT_EQ(popover->origin()->position, (Vector2F{90, 90}));
}

TEST(StackTest, AClickInsideTwoStackedChildrenReachesBothAndTheLowerOneSeesItIsCovered) {
  auto log = std::make_shared<std::vector<std::string>>();
  Probe* lower = nullptr;
  Probe* upper = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Stack()
                          .with_child(keep(Probe({50, 50}, "lower", true), lower))
                          .with_child(keep(Probe({20, 20}, "upper", true), upper))));
  lower->log = upper->log = log;
  harness.send(event::LeftMouseDown{{10, 10}, false, false, 1});
  harness.send(event::LeftMouseDown{{30, 30}, false, false, 1});
  // Dispatch goes bottom first, so had the lower probe logged the click at (10, 10), "lower" would
  // stand first. The single "lower" comes from the click at (30, 30), which is outside the upper
  // probe.
  EXPECT_EQ(*log, (std::vector<std::string>{"upper", "lower"}));
}

}  // namespace
}  // namespace vuvodo
