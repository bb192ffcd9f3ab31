/*
 * Checks the sizes Flex offers its children, where it paints them and how it passes on events.
 * Each test builds a small tree of Probe leaves, keeps raw pointers to some of the elements, and
 * lets a harness run a frame in a 100 wide and 100 high space. The pointers are then used to read
 * what was offered, the painted origin and the final size. A parameterised table covers the main
 * axis, and separate tests cover the cross axis, empty rows, unbounded axes and event delivery.
 */
#include "ui/elements/flex.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ui/elements/constrained_box.h"
#include "ui/elements/element_test_support.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

struct FlexCase {
  const char* name;
  float first_flex;   // 0: not flexible
  // INFINITY stands for a child that takes all it is offered.
  float first_width;  // what the first child wants
  float second_flex;
  float second_width;
  MainAxisSize main_axis_size;
  MainAxisAlignment alignment;
  // INFINITY is expected for a child that is not flexible.
  float first_offered;  // max width offered to each child
  float second_offered;
  float first_x;  // where each child is painted
  float second_x;
  float flex_width;
};

class FlexRowTest : public ::testing::TestWithParam<FlexCase> {};

TEST_P(FlexRowTest, SharesAndPlacesAlongTheMainAxis) {
  const FlexCase& c = GetParam();
  Probe* first = nullptr;
  Probe* second = nullptr;
  // The probe pointer is taken by reference so that keep() can fill in the caller's variable.
  auto child = [](float flex, float width, Probe*& probe) -> ElementBox {
    auto leaf = keep(Probe({width, 10}), probe);
    // Left unwrapped on purpose: inside an Expanded, even a factor of 0 would make the layout
    // treat it as flexible.
    if (flex == 0) return leaf;
    return boxed(Expanded(flex, std::move(leaf)));
  };
  Flex* flex = nullptr;
  FrameHarness harness;
  harness.frame(keep(Flex::row()
                         .with_main_axis_size(c.main_axis_size)
                         .with_main_axis_alignment(c.alignment)
                         .with_child(child(c.first_flex, c.first_width, first))
                         .with_child(child(c.second_flex, c.second_width, second)),
                     flex));

  EXPECT_EQ(first->offered->max.x, c.first_offered);
  EXPECT_EQ(second->offered->max.x, c.second_offered);
  EXPECT_EQ(first->origin()->position.x, c.first_x);
  EXPECT_EQ(second->origin()->position.x, c.second_x);
  EXPECT_EQ(flex->size()->x, c.flex_width);
}

// In the second case the first child is offered 100 / 4 = 25 but takes 10, so the next is offered
// 90 and starts at 10. In the SpaceEvenly case 100 - 70 leaves 30, split into three gaps of 10,
// which puts the second child at 10 + 35 + 10 = 55. The last case has Min size: the row is just 40
// wide, so End has nothing to shift by.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlexRowTest,
    ::testing::Values(FlexCase{"OneAndThreeShareAHundred", 1, INFINITY, 3, INFINITY,
                               MainAxisSize::Min, MainAxisAlignment::Start, 25, 75, 0, 25, 100},
                      FlexCase{"WhatTheFirstLeavesGoesToTheNext", 1, 10, 3, INFINITY,
                               MainAxisSize::Min, MainAxisAlignment::Start, 25, 90, 0, 10, 100},
                      FlexCase{"FixedChildrenAreOfferedAnUnboundedMainAxis", 0, 20, 1, INFINITY,
                               MainAxisSize::Min, MainAxisAlignment::Start, INFINITY, 80, 0, 20,
                               100},
                      FlexCase{"SpaceEvenlyPutsEqualGapsAround", 0, 35, 0, 35, MainAxisSize::Max,
                               MainAxisAlignment::SpaceEvenly, INFINITY, INFINITY, 10, 55, 100},
                      FlexCase{"SpaceBetweenPutsTheFreeSpaceBetween", 0, 35, 0, 35,
                               MainAxisSize::Max, MainAxisAlignment::SpaceBetween, INFINITY,
                               INFINITY, 0, 65, 100},
                      FlexCase{"CenterSplitsTheFreeSpace", 0, 20, 0, 20, MainAxisSize::Max,
                               MainAxisAlignment::Center, INFINITY, INFINITY, 30, 50, 100},
                      FlexCase{"EndPutsTheFreeSpaceFirst", 0, 20, 0, 20, MainAxisSize::Max,
                               MainAxisAlignment::End, INFINITY, INFINITY, 60, 80, 100},
                      FlexCase{"MinSizeLeavesNoFreeSpaceToAlign", 0, 20, 0, 20, MainAxisSize::Min,
                               MainAxisAlignment::End, INFINITY, INFINITY, 0, 20, 40}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FlexTest, ACrossStretchReachesFixedChildrenButNotFlexibleOnes) {
  Probe* fixed = nullptr;
  Probe* flexible = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Flex::row()
                          .with_cross_axis_alignment(CrossAxisAlignment::Stretch)
                          .with_child(keep(Probe({10, 10}), fixed))
                          .with_child(Expanded(1, keep(Probe({10, 10}), flexible)))));
  // The minimum equals the full height for the fixed child, while the flexible one gets the row's
  // own minimum height, 0.
  EXPECT_EQ(fixed->offered->min.y, 100);
  EXPECT_EQ(flexible->offered->min.y, 0);
}

TEST(FlexTest, ChildrenAreAlignedAcrossTheLargestChild) {
  Probe* small = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Flex::column()
                          .with_cross_axis_alignment(CrossAxisAlignment::Center)
                          .with_child(Probe({40, 10}))
                          .with_child(keep(Probe({20, 10}), small))));
  // In a column the cross axis is x: the widest child is 40, so the 20 wide one is inset by (40 -
  // 20) / 2 = 10. Its y of 10 is the height of the child above.
  EXPECT_EQ(small->origin()->position, (Vector2F{10, 10}));
}

// An empty row measures 0 by 0 and is then raised to the minimum of its constraint. With Max size
// the main axis is 100 whatever the content, and the height stays 0.
TEST(FlexTest, WithoutChildrenItTakesTheMinimumOrTheWholeMainAxis) {
  FrameHarness harness;
  Flex* min_flex = nullptr;
  harness.frame(boxed(ConstrainedBox({{5, 7}, {100, 100}}, keep(Flex::row(), min_flex))));
  EXPECT_EQ(*min_flex->size(), (Vector2F{5, 7}));

  Flex* max_flex = nullptr;
  harness.frame(keep(Flex::row().with_main_axis_size(MainAxisSize::Max), max_flex));
  EXPECT_EQ(*max_flex->size(), (Vector2F{100, 0}));
}

// The inner row has no Expanded around it, so the outer row measures it as a fixed child with no
// width limit, and a share of an infinite width cannot be computed.
TEST(FlexDeathTest, AFlexibleChildInAnUnboundedMainAxisStops) {
  FrameHarness harness;
  // A row offers its fixed children an unbounded width.
  EXPECT_DEATH(harness.frame(boxed(
                   Flex::row().with_child(Flex::row().with_child(Expanded(1, Probe({1, 1})))))),
               "flex contains flexible children but has an infinite constraint along the flex "
               "axis");
}

// The column leaves the inner row's height unbounded and limits its width to 100. With Min size
// the row is 30 + 40 = 70 wide and as high as its tallest child, 5.
TEST(FlexTest, WithoutFlexibleChildrenAnUnboundedAxisSumsTheChildren) {
  Flex* inner = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Flex::column().with_child(
      keep(Flex::row().with_child(Probe({30, 5})).with_child(Probe({40, 5})), inner))));
  EXPECT_EQ(*inner->size(), (Vector2F{70, 5}));
}

TEST(FlexTest, AClickReachesEveryChildEvenAfterOneHandledIt) {
  auto log = std::make_shared<std::vector<std::string>>();
  Probe* a = nullptr;
  Probe* b = nullptr;
  FrameHarness harness;
  harness.frame(boxed(Flex::row()
                          .with_child(keep(Probe({50, 50}, "a"), a))
                          .with_child(keep(Probe({50, 50}, "b"), b))));
  // Set through the kept pointers once the tree is built; both probes write to one log, so it also
  // shows the order.
  a->log = b->log = log;
  // The press at x 60 lies in b, which spans 50..100, so it has to get past a first. The later
  // move at x 10 lies in a, hence "b" before "a".
  harness.send(event::LeftMouseDown{{60, 10}, false, false, 1});
  harness.send(event::MouseMoved{{10, 10}, false, false});
  EXPECT_EQ(*log, (std::vector<std::string>{"b", "a"}));
}

TEST(ParentElementTest, WithChildrenAppendsInOrderAndAnEmptySequenceChangesNothing) {
  std::vector<ElementBox> none;
  // Reads the count straight from the temporary, since no layout is needed for it.
  EXPECT_EQ(Flex::row().with_children(std::move(none)).child_count(), 0u);

  std::vector<ElementBox> children;
  Probe* first = nullptr;
  Probe* second = nullptr;
  children.push_back(keep(Probe({10, 10}), first));
  children.push_back(keep(Probe({10, 10}), second));
  FrameHarness harness;
  harness.frame(boxed(Flex::row().with_child(Probe({5, 5})).with_children(std::move(children))));
  // The 5 wide child added earlier stays in front, so the sequence starts at 5 and its second
  // element at 5 + 10 = 15.
  EXPECT_EQ(first->origin()->position.x, 5);
  EXPECT_EQ(second->origin()->position.x, 15);
}

}  // namespace
}  // namespace vuvodo
