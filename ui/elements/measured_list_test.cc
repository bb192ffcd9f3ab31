/*
 * Runs a list of four items of unequal height through whole frames and checks its layout,
 * painting, clicks and scrolling. The fixture holds what must outlive a frame: the scroll state,
 * the heights and the click log. A new list is built for each frame from that state, so a scroll
 * made by one list shows up in the next. The tests declare the fixture before the harness, so it
 * is destroyed after the element tree whose builder points back to it.
 */
#include "ui/elements/measured_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/elements/constrained_box.h"
#include "ui/elements/element_test_support.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

// Items 20, 60, 20 and 40 pixels tall: 140 pixels of content.
struct MeasuredListFixture {
  MeasuredList list() {
    // The builder captures `this`, so the fixture must stay in place while a list made here is
    // alive.
    return MeasuredList(state, heights.size(), [this](ItemRange range, const AppContext&) {
      built.clear();
      std::vector<ElementBox> items;
      for (size_t i = range.start; i < range.end; ++i) {
        // The probe is named after its index, so an entry in the log tells which item took the
        // click.
        auto probe = std::make_unique<Probe>(Vector2F{100, heights[i]}, std::to_string(i), true);
        probe->log = log;
        built.push_back(probe.get());
        items.push_back(std::move(probe));
      }
      return items;
    });
  }
  // Lays the list out in 70 pixels after scrolling it to `scroll_top`.
  void frame_at(FrameHarness& harness, float scroll_top) {
    // The first frame gives the wheel event a laid-out list to act on; the second lays out a new
    // list at the moved position. The wheel's sign is turned because a positive delta moves
    // towards the start.
    harness.frame(boxed(ConstrainedBox({{0, 0}, {100, 70}}, list())), {100, 200});
    wheel(harness, -scroll_top);
    harness.frame(boxed(ConstrainedBox({{0, 0}, {100, 70}}, list())), {100, 200});
  }
  void wheel(FrameHarness& harness, float pixels) {
    harness.send(event::ScrollWheel{{50, 5}, {0, pixels}, true});
  }

  std::vector<float> heights{20, 60, 20, 40};
  MeasuredListStateHandle state = std::make_shared<MeasuredListState>();
  // Raw pointers into the tree of the latest build; the tree owns the probes.
  std::vector<Probe*> built;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST(MeasuredListTest, EachItemTakesItsOwnHeightAndOnlyThoseInViewArePainted) {
  MeasuredListFixture fixture;
  MeasuredList* list = nullptr;
  FrameHarness harness;
  harness.frame(boxed(ConstrainedBox({{0, 0}, {100, 70}}, keep(fixture.list(), list))), {100, 200});
  EXPECT_EQ(list->size(), (Vector2F{100, 70}));
  // Four items are built although the view has room for two: item 1 covers 20 to 80 and runs past
  // the view's end at 70.
  ASSERT_EQ(fixture.built.size(), 4u);
  EXPECT_EQ(fixture.built[0]->origin()->position, (Vector2F{0, 0}));
  EXPECT_EQ(fixture.built[1]->origin()->position, (Vector2F{0, 20}));
  EXPECT_EQ(fixture.built[1]->size(), (Vector2F{100, 60}));
  EXPECT_FALSE(fixture.built[2]->origin().has_value()) << "below the view";
  EXPECT_EQ(list->scroll_data(), (ScrollData{0, 1, 70, 140}));

  // A list shorter than its room takes its content's height.
  harness.frame(keep(fixture.list(), list), {100, 200});
  EXPECT_EQ(list->size(), (Vector2F{100, 140}));
}

TEST(MeasuredListTest, ScrollToBringsTheWholeItemIntoViewAtTheNextLayout) {
  struct Case {
    float scroll_top;
    size_t target;
    float expected;
  };
  const Case cases[] = {
      {0, 3, 70},   // the last item's bottom at the view's bottom
      {70, 0, 0},   // the first item's top at the view's top
      {0, 1, 10},   // the tall item's bottom comes into view
      {30, 1, 20},  // its top, scrolled out, comes back
      {10, 1, 10},  // already whole: nothing moves
      {10, 9, 10},  // no such item
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.scroll_top) + " to " + std::to_string(c.target));
    MeasuredListFixture fixture;
    FrameHarness harness;
    fixture.frame_at(harness, c.scroll_top);
    // The expected values hold only from this starting position, so the case stops here if the
    // wheel did not reach it.
    ASSERT_FLOAT_EQ(fixture.state->scroll_top(), c.scroll_top);
    fixture.state->scroll_to(c.target);
    // The request takes effect in this layout. For item 3, which covers 100 to 140, the new top is
    // 140 - 70 = 70.
    harness.frame(boxed(ConstrainedBox({{0, 0}, {100, 70}}, fixture.list())), {100, 200});
    EXPECT_FLOAT_EQ(fixture.state->scroll_top(), c.expected);
  }
}

TEST(MeasuredListTest, TheWheelScrollsByPixelsWithinTheContentAndClicksReachTheItemUnderThem) {
  MeasuredListFixture fixture;
  FrameHarness harness;
  fixture.frame_at(harness, 10);
  // Item 1 now spans 10 to 70 of the view.
  harness.send(event::LeftMouseDown{{50, 40}, false, false, 1});
  // The press at 40 falls on 40 + 10 = 50 in the content, inside item 1's 20 to 80.
  EXPECT_EQ(*fixture.log, std::vector<std::string>{"1"});
  // The furthest top is 140 - 70 = 70.
  fixture.wheel(harness, -500);
  EXPECT_FLOAT_EQ(fixture.state->scroll_top(), 70) << "clamped at the content's end";
  fixture.wheel(harness, 25);
  EXPECT_FLOAT_EQ(fixture.state->scroll_top(), 45);
  harness.send(event::ScrollWheel{{50, 5}, {0, 1}, false});
  EXPECT_FLOAT_EQ(fixture.state->scroll_top(), 25) << "a line is 20 pixels";
  fixture.wheel(harness, 500);
  EXPECT_FLOAT_EQ(fixture.state->scroll_top(), 0);
}

}  // namespace
}  // namespace vuvodo
