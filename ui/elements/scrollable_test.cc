/*
 * Checks the scrollbar around two kinds of child: a uniform list, whose units are rows, and a
 * clipped child, whose units are pixels. Each case sets the scroll position, draws one frame,
 * sends its events if it has them, and then reads the thumb or the shared state. No frame is drawn
 * between events, so the events of a case are judged against the same painted geometry.
 */
#include "ui/elements/scrollable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/stack.h"
#include "ui/elements/uniform_list.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

constexpr float kWidth = 8.5;  // a strip of 13.5

ScrollbarFills fills() {
  return {Fill::solid({1, 1, 1, 255}), Fill::solid({2, 2, 2, 255}), Fill::solid({3, 3, 3, 255})};
}

// A list of `count` rows of `row_height` under a scrollbar.
ElementBox list_with_scrollbar(const ScrollStateHandle& state, const UniformListStateHandle& list,
                               size_t count, float row_height, Scrollable*& scrollable) {
  // Captured by value, because the list calls the builder during the frame, after this function
  // has returned.
  auto items = [row_height, count](ItemRange range, const AppContext&) {
    std::vector<ElementBox> built;
    // Clipped to `count`, so a range that reaches past the end builds no extra rows.
    for (size_t i = range.start; i < std::min(range.end, count); ++i) {
      built.push_back(boxed(Probe({1000, row_height})));
    }
    return built;
  };
  // `keep` leaves a pointer to the scrollbar in the caller's variable, while the tree takes the
  // element itself.
  return keep(Scrollable(state, std::make_unique<UniformList>(list, count, items), fills(), kWidth),
              scrollable);
}

TEST(ScrollableTest, TheThumbShowsTheVisibleShareAndPosition) {
  struct Case {
    const char* name;
    size_t count;
    float window_height;
    float scroll_top;
    std::optional<RectF> thumb;
  };
  // 40-pixel rows: 5 of 1000 are visible in 200 pixels, too few for a thumb of their own size.
  const Case cases[] = {
      {"minimum thumb at the top", 1000, 200, 0, RectF{{88.5, 0}, {97, 20}}},
      {"minimum thumb at the end", 1000, 200, 995, RectF{{88.5, 180}, {97, 200}}},
      {"half the content visible", 10, 200, 5, RectF{{88.5, 100}, {97, 200}}},
      {"too low for a thumb", 1000, 15, 0, RectF{}},
      {"empty list", 0, 200, 0, RectF{}},
  };
  // The child gets 100 - 13.5 = 86.5 pixels of width, so the thumb runs from 86.5 + 2 = 88.5 to
  // 97. Half of 10 rows visible makes it 100 of 200 pixels tall, and with nothing left below it
  // starts at 100. In a window of 15 the minimum of 20 is capped at the full height, so there is
  // no thumb, as with an empty list.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<ScrollState>();
    auto list = std::make_shared<UniformListState>();
    list->set_scroll_top(c.scroll_top);
    Scrollable* scrollable = nullptr;
    FrameHarness harness;
    harness.frame(list_with_scrollbar(state, list, c.count, 40, scrollable),
                  {100, c.window_height});
    // The strip and the child together fill the window's width.
    EXPECT_EQ(scrollable->size(), (Vector2F{100, c.window_height}));
    EXPECT_EQ(scrollable->thumb(), c.thumb);
  }
}

TEST(ScrollableTest, TheWheelScrollsAPixelChildScaledByTheVisibleShare) {
  struct Case {
    const char* name;
    Vector2F position;
    float expected;
  };
  // 400 of 1000 pixels visible: a wheel delta of 10 moves 25 pixels. A popup covers (0..20).
  const Case cases[] = {
      {"over the content", {50, 50}, 75},
      {"over a popup painted above", {10, 10}, 100},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<ScrollState>();
    auto scroll = std::make_shared<ClippedScrollState>();
    // Starting away from both ends leaves room to move either way. A positive delta goes towards
    // the start, hence 100 - 25 = 75.
    scroll->set_scroll_top(100);
    Stack stack;
    stack.add_child(boxed(
        Scrollable(state, std::make_unique<ClippedScrollable>(scroll, boxed(Probe({100, 1000}))),
                   fills(), kWidth)));
    // Added after the scrollbar, so it is painted above it; the wheel over it must leave the
    // position at 100.
    stack.add_child(boxed(Probe({20, 20}, "popup", true)));
    FrameHarness harness;
    harness.frame(boxed(std::move(stack)), {100, 400});
    // Not precise, but no line height is set, so the delta is scaled by the visible share.
    harness.send(event::ScrollWheel{c.position, {0, 10}, false});
    EXPECT_FLOAT_EQ(scroll->scroll_top(), c.expected);
  }
}

// With a line height, a wheel that counts lines moves that many lines of pixels, whatever the
// share visible; a trackpad's pixels still move as above.
TEST(ScrollableTest, AWheelOfLinesMovesItsLinesOfPixels) {
  struct Case {
    const char* name;
    Vector2F delta;
    bool precise;
    float expected;
  };
  const Case cases[] = {
      {"three lines down", {0, -3}, false, 160},
      {"three lines up", {0, 3}, false, 40},
      {"half a notch", {0, -1.5}, false, 130},
      {"trackpad pixels", {0, -10}, true, 125},
  };
  // From 100, three lines of 20 move 60 pixels, to 160 or 40, and one and a half move 30. The
  // precise delta of 10 is divided by the visible share of 0.4 and moves 25, to 125.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<ScrollState>();
    auto scroll = std::make_shared<ClippedScrollState>();
    scroll->set_scroll_top(100);
    FrameHarness harness;
    harness.frame(
        boxed(Scrollable(state,
                         std::make_unique<ClippedScrollable>(scroll, boxed(Probe({100, 1000}))),
                         fills(), kWidth)
                  .with_wheel_line_height(20)),
        {100, 400});
    harness.send(event::ScrollWheel{{50, 50}, c.delta, c.precise});
    EXPECT_FLOAT_EQ(scroll->scroll_top(), c.expected);
  }
}

TEST(ScrollableTest, TrackPressesAndThumbDragsMoveTheList) {
  struct Case {
    const char* name;
    float scroll_top;
    std::vector<DispatchedEvent> events;
    float expected;
    // Whether a drag is still in progress after the last event.
    bool dragging;
  };
  // 20 rows of 20 in 100 pixels: a 25-pixel thumb, one pixel of thumb is 0.2 rows.
  const Case cases[] = {
      {"press on the track below the thumb",
       0,
       {event::LeftMouseDown{{90, 62.5}, false, false, 1}},
       10,
       false},
      {"press on the track above the thumb",
       15,
       {event::LeftMouseDown{{90, 50}, false, false, 1}},
       7.5,
       false},
      {"press in the column beside the strip does nothing",
       0,
       {event::LeftMouseDown{{97, 62.5}, false, false, 1}},
       0,
       false},
      {"drag the thumb down by 10 pixels, then release",
       0,
       {event::LeftMouseDown{{90, 5}, false, false, 1},
        event::LeftMouseDragged{{300, 15}, false, false},
        event::LeftMouseUp{{300, 15}, false, false},
        event::LeftMouseDragged{{300, 40}, false, false}},
       2,
       false},
      {"dragging down at the end does nothing",
       15,
       {event::LeftMouseDown{{90, 80}, false, false, 1},
        event::LeftMouseDragged{{90, 95}, false, false}},
       15,
       true},
  };
  // The press at 62.5 is 50 pixels below the middle of the thumb, 12.5, and so moves 10 rows. At
  // row 15 the thumb covers 75 to 100 with its middle at 87.5, so a press at 50 goes back 37.5 *
  // 0.2 = 7.5 rows. The column stops short of its right edge, so x = 97 misses it. The drag
  // continues at x = 300, outside the window, and the movement after the release is ignored.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto state = std::make_shared<ScrollState>();
    auto list = std::make_shared<UniformListState>();
    list->set_scroll_top(c.scroll_top);
    Scrollable* scrollable = nullptr;
    FrameHarness harness;
    harness.frame(list_with_scrollbar(state, list, 20, 20, scrollable), {100, 100});
    for (const auto& e : c.events) harness.send(e);
    EXPECT_FLOAT_EQ(list->scroll_top(), c.expected);
    // At the end the list cannot move further, but without a release the drag goes on.
    EXPECT_EQ(state->drag_position().has_value(), c.dragging);
  }
}

TEST(ScrollableTest, HoveringTheThumbRepaintsIt) {
  auto state = std::make_shared<ScrollState>();
  auto list = std::make_shared<UniformListState>();
  Scrollable* scrollable = nullptr;
  FrameHarness harness;
  harness.frame(list_with_scrollbar(state, list, 20, 20, scrollable), {100, 100});
  // The thumb covers 0 to 25 at the top of the list, so this point is on it. Only the state is set
  // by the move; the notified view is what brings the new fill to the screen.
  auto over = harness.send(event::MouseMoved{{90, 5}, false});
  EXPECT_TRUE(state->thumb_hovered());
  EXPECT_EQ(over.views_to_notify.size(), 1u);
  // Still inside the window but over the rows, so the hover ends.
  harness.send(event::MouseMoved{{10, 5}, false});
  EXPECT_FALSE(state->thumb_hovered());
}

TEST(ScrollableDeathTest, AChildWithoutScrollDataStops) {
  auto state = std::make_shared<ScrollState>();
  auto scroll = std::make_shared<ClippedScrollState>();
  FrameHarness harness;
  // Laid out without a size, the clipped child reports no scroll data.
  class Unsized final : public ScrollableElement {
   public:
    Vector2F layout(SizeConstraint c, LayoutContext&, const AppContext&) override { return c.min; }
    void paint(Vector2F, PaintContext&, const AppContext&) override {}
    std::optional<Vector2F> size() const override { return std::nullopt; }
    std::optional<ElementOrigin> origin() const override { return std::nullopt; }
    bool dispatch_event(const DispatchedEvent&, EventContext&, const AppContext&) override {
      return false;
    }
    std::optional<ScrollData> scroll_data() const override { return std::nullopt; }
    void scroll_lines(float, EventContext&) override {}
  };
  // The stop comes from `after_layout`, so drawing a frame is enough and no event is needed. The
  // frame runs inside the macro because the process ends there.
  EXPECT_DEATH(
      harness.frame(boxed(Scrollable(state, std::make_unique<Unsized>(), fills(), kWidth))),
      "Must set scroll data if using scrollable");
}

}  // namespace
}  // namespace vuvodo
