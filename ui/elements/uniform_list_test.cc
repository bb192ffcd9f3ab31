/*
 * Runs the list through real frames and checks which ranges it builds, where the rows land, how it
 * scrolls and what it reports. ListFixture supplies a builder that records each requested range
 * and each row it makes, along with a scroll state that outlives the single list element. The
 * tests set the scroll position beforehand, lay out one frame, and compare the state and records
 * afterwards. With 20-pixel rows, the common 110-pixel viewport shows 5.5 items, which is where
 * the fractional expectations come from.
 */
#include "ui/elements/uniform_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ui/elements/constrained_box.h"
#include "ui/elements/element_test_support.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

constexpr float kItemHeight = 20;

// A list of `count` 20-pixel rows that records each range it was asked for.
struct ListFixture {
  explicit ListFixture(size_t count, float scroll_top = 0) : count(count) {
    state->set_scroll_top(scroll_top);
  }

  // Can be called again for a later frame; the lists then share the scroll state and the records.
  // The builder captures this fixture, so the fixture must outlive the harness that holds the
  // list, which declaring it first ensures.
  UniformList list() {
    return UniformList(state, count, [this](ItemRange range, const AppContext&) {
      requests.push_back(range);
      std::vector<ElementBox> items;
      // Cutting at count lets an empty list answer the measuring request {0, 1} with no rows.
      for (size_t i = range.start; i < std::min(range.end, count); ++i) {
        auto probe = std::make_unique<Probe>(Vector2F{100, kItemHeight}, std::to_string(i), true);
        probe->log = log;
        // These pointers do not own the rows. The row built for measuring is gone once layout
        // returns, so built[0] must not be read after a frame.
        built.push_back(probe.get());
        items.push_back(std::move(probe));
      }
      return items;
    });
  }

  size_t count;
  UniformListStateHandle state = std::make_shared<UniformListState>();
  std::vector<ItemRange> requests;
  std::vector<Probe*> built;
  std::shared_ptr<std::vector<std::string>> log = std::make_shared<std::vector<std::string>>();
};

TEST(UniformListTest, BuildsOnlyTheVisibleRangeAndClampsTheScrollPosition) {
  struct Case {
    const char* name;
    size_t count;
    float scroll_top;
    float min_height;
    float max_height;
    ItemRange built;
    float height;
    float scroll_top_after;
  };
  // In the first case the range ends at 0 + ceil(5.5) + 1 = 7. In the shrunken list the position
  // is clamped to 50 - 5.5 = 44.5, so building starts at 44 and stops at the count. The short
  // lists need 60 pixels, which is used as it is or raised to the minimum of 100.
  const Case cases[] = {
      {"top of a long list", 100, 0, 0, 110, {0, 7}, 110, 0},
      {"fractional position", 100, 2.25, 0, 110, {2, 9}, 110, 2.25},
      {"past the end after the list shrank", 50, 120, 0, 110, {44, 50}, 110, 44.5},
      {"short list takes its content height", 3, 0, 0, 200, {0, 3}, 60, 0},
      {"short list raised to the minimum", 3, 0, 100, 200, {0, 3}, 100, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ListFixture fixture(c.count, c.scroll_top);
    UniformList* list = nullptr;
    FrameHarness harness;
    harness.frame(
        boxed(ConstrainedBox({{0, c.min_height}, {100, c.max_height}}, keep(fixture.list(), list))),
        {100, 300});
    // One request measures item 0 and the other builds the view.
    ASSERT_EQ(fixture.requests.size(), 2u);
    EXPECT_EQ(fixture.requests[0], (ItemRange{0, 1}));
    EXPECT_EQ(fixture.requests[1], c.built);
    EXPECT_EQ(list->size(), (Vector2F{100, c.height}));
    EXPECT_FLOAT_EQ(fixture.state->scroll_top(), c.scroll_top_after);
  }
}

TEST(UniformListTest, ScrollToBringsTheItemIntoViewAtTheNextLayout) {
  struct Case {
    float scroll_top;
    size_t target;
    float expected;
  };
  // 5.5 items are visible in 110 pixels.
  const Case cases[] = {{10, 50, 45.5}, {45.5, 3, 3}, {10, 12, 10}, {10, 10, 10}};
  // Target 50 lies below the view and is aligned to the bottom edge, 51 - 5.5 = 45.5. Target 3
  // lies above and becomes the top item. Items 12 and 10 are in full view already, so the position
  // stays.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    ListFixture fixture(1000, c.scroll_top);
    fixture.state->scroll_to(c.target);
    EXPECT_FLOAT_EQ(fixture.state->scroll_top(), c.scroll_top) << "moves only at layout";
    FrameHarness harness;
    harness.frame(boxed(fixture.list()), {100, 110});
    EXPECT_FLOAT_EQ(fixture.state->scroll_top(), c.expected);
    // The request is consumed.
    fixture.state->set_scroll_top(c.scroll_top);
    // With the old position restored, a request that was still pending would move the list again.
    harness.frame(boxed(fixture.list()), {100, 110});
    EXPECT_FLOAT_EQ(fixture.state->scroll_top(), c.scroll_top);
  }
}

TEST(UniformListTest, PaintsItemsOffsetByTheFractionInsideAClippedLayer) {
  ListFixture fixture(100, 2.25);
  FrameHarness harness;
  auto scene = harness.frame(boxed(fixture.list()), {100, 110});
  // Layer 0 belongs to the frame and layer 1 is opened by the list.
  ASSERT_EQ(scene->layers().size(), 2u);
  EXPECT_EQ(scene->layers()[1].clip_bounds, (RectF{{0, 0}, {100, 110}}));
  // built[0] is the measured item; built[1] is item 2.
  ASSERT_GE(fixture.built.size(), 2u);
  // The fraction 0.25 of a 20-pixel row is 5 pixels, so item 2 starts at -5 and item 3 follows at
  // 15.
  EXPECT_EQ(fixture.built[1]->origin()->position, (Vector2F{0, -5}));
  EXPECT_EQ(fixture.built[2]->origin()->position, (Vector2F{0, 15}));
  EXPECT_EQ(fixture.built[1]->z_index(), 1);
}

TEST(UniformListTest, WheelScrollsByItemsOrPixelsAndClampsAtTheEnds) {
  struct Case {
    float scroll_top;
    event::ScrollWheel wheel;
    float expected;
    bool handled;
  };
  // Three wheel steps move three items, from 10 to 7, while 30 precise pixels move 1.5 items, to
  // 8.5. The ends hold at 0 and at 100 - 5.5 = 94.5. The last pointer is inside the 200-pixel
  // window but under the 110-pixel list, so nothing scrolls and no view is notified.
  const Case cases[] = {
      {10, {{50, 50}, {0, 3}, false}, 7, true},    {10, {{50, 50}, {0, 30}, true}, 8.5, true},
      {1, {{50, 50}, {0, 3}, false}, 0, true},     {90, {{50, 50}, {0, -10}, false}, 94.5, true},
      {10, {{50, 150}, {0, 3}, false}, 10, false},  // below the list
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    ListFixture fixture(100, c.scroll_top);
    FrameHarness harness;
    harness.frame(boxed(ConstrainedBox({{0, 0}, {100, 110}}, fixture.list())), {100, 200});
    auto result = harness.send(c.wheel);
    EXPECT_FLOAT_EQ(fixture.state->scroll_top(), c.expected);
    EXPECT_EQ(result.views_to_notify.size(), c.handled ? 1u : 0u);
    EXPECT_TRUE(fixture.log->empty()) << "items never see the wheel";
  }
}

TEST(UniformListTest, AnEmptyListTakesTheWholeSpaceAndIgnoresTheWheel) {
  ListFixture fixture(0);
  UniformList* list = nullptr;
  FrameHarness harness;
  harness.frame(keep(fixture.list(), list), {100, 110});
  EXPECT_EQ(list->size(), (Vector2F{100, 110}));
  // No item was measured, so there is no item height and the scroll data falls back to zeros.
  EXPECT_EQ(list->scroll_data(), (ScrollData{0, 0, 0, 0}));
  auto result = harness.send(event::ScrollWheel{{50, 50}, {0, 3}, false});
  EXPECT_TRUE(result.views_to_notify.empty());
}

TEST(UniformListTest, LeftButtonEventsReachOnlyTheItemUnderThePointer) {
  ListFixture fixture(100, 2.25);
  FrameHarness harness;
  harness.frame(boxed(fixture.list()), {100, 110});
  harness.send(event::LeftMouseDown{{50, 17}, false, false, 1});
  harness.send(event::RightMouseDown{{50, 17}, false, false, 1});
  // At position 2.25 item 2 covers y -5 to 15 and item 3 covers 15 to 35, so y 17 hits item 3. The
  // right press leaves no entry.
  EXPECT_EQ(*fixture.log, std::vector<std::string>{"3"});
}

TEST(UniformListTest, ReportsTheVisibleRangeAndDropsTheSenderOnceTheReceiverIsGone) {
  ListFixture fixture(100);
  auto [sender, receiver] = base::make_channel<ItemRange>();
  FrameHarness harness;
  harness.frame(boxed(fixture.list().notify_visible_items(sender)), {100, 110});
  // The range reported is the one built, surplus item included, rather than just the rows on
  // screen.
  EXPECT_EQ(receiver.try_recv().value(), (ItemRange{0, 7}));
  { auto gone = std::move(receiver); }
  // The view went away while the list was still being built: layout carries on.
  UniformList* list = nullptr;
  // A fresh list gets a copy of the same sender, whose receiver was destroyed in the block above.
  // The check is that layout still completes with its full size.
  harness.frame(keep(fixture.list().notify_visible_items(sender), list), {100, 110});
  EXPECT_EQ(list->size(), (Vector2F{100, 110}));
}

TEST(UniformListTest, ScrollDataIsInItems) {
  ListFixture fixture(1000, 10);
  UniformList* list = nullptr;
  FrameHarness harness;
  harness.frame(keep(fixture.list(), list), {100, 200});
  // The first two values are pixels, an offset of 10 x 20 = 200 and the row height of 20; the
  // others count items, with 200 / 20 = 10 visible out of 1000.
  EXPECT_EQ(list->scroll_data(), (ScrollData{200, 20, 10, 1000}));
}

TEST(UniformListDeathTest, AnUnboundedHeightStops) {
  ListFixture fixture(10);
  FrameHarness harness;
  // The failing frame runs in a child process, so the fatal stop does not end the test run. Box
  // and window are both unbounded, so neither limits the height.
  EXPECT_DEATH(
      harness.frame(boxed(ConstrainedBox({{0, 0}, {100, std::numeric_limits<float>::infinity()}},
                                         fixture.list())),
                    {100, std::numeric_limits<float>::infinity()}),
      "does not support being rendered with an unconstrained height");
}

}  // namespace
}  // namespace vuvodo
