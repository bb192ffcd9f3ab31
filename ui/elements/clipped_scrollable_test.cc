/*
 * Checks the scroll position through whole frames: corrected after layout, changed by an event,
 * and applied in paint. The state is made outside the element and read back afterwards, as a view
 * would keep it. ScrollOnEvent stands in for content that scrolls its own container.
 */
#include "ui/elements/clipped_scrollable.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/elements/element_test_support.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::keep;
using testing::Probe;

// Content of a chosen height that scrolls its scrollable by `delta` on any event, as a view
// reacting to input would.
class ScrollOnEvent final : public SizedElement {
 public:
  // The target is a reference to a pointer because the scrollable is built around this content and
  // does not exist yet; the pointer is filled in before an event is sent.
  ScrollOnEvent(float height, ClippedScrollable*& target, float delta)
      : height_(height), target_(target), delta_(delta) {}
  Vector2F layout(SizeConstraint constraint, LayoutContext&, const AppContext&) override {
    // Takes its chosen height whatever is offered, which is how the content gets taller than the
    // viewport.
    return store_size({constraint.max.x, height_});
  }
  void paint(Vector2F origin, PaintContext& cx, const AppContext&) override {
    record_origin(origin, cx);
  }
  bool dispatch_event(const DispatchedEvent&, EventContext& cx, const AppContext&) override {
    target_->scroll_lines(delta_, cx);
    return true;
  }

 private:
  float height_;
  ClippedScrollable*& target_;
  float delta_;
};

TEST(ClippedScrollableTest, AfterLayoutLowersAScrollPositionPastTheEnd) {
  struct Case {
    float child_height;
    float scroll_top;
    float expected;
  };
  // A viewport of 400.
  const Case cases[] = {{1000, 550, 550}, {1000, 700, 600}, {100, 30, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scroll_top);
    auto state = std::make_shared<ClippedScrollState>();
    state->set_scroll_top(c.scroll_top);
    FrameHarness harness;
    // With 400 of 1000 visible the limit is 600, so 550 stays and 700 drops to 600. A child of 100
    // fits, its limit is 0, and 30 goes back to 0.
    harness.frame(boxed(ClippedScrollable(state, boxed(Probe({100, c.child_height})))), {100, 400});
    EXPECT_FLOAT_EQ(state->scroll_top(), c.expected);
  }
}

TEST(ClippedScrollableTest, ScrollLinesMovesWithinTheContentAndNotifiesOnChange) {
  struct Case {
    float child_height;
    float scroll_top;
    float delta;
    float expected;
    bool notified;
  };
  // The viewport is 400 high. From 0, a delta of -1000 aims at 1000 and stops at 600; from 600, a
  // delta of -10 ends at 600 again and so notifies nobody.
  const Case cases[] = {
      {1000, 20, 50, 0, true},
      {1000, 0, -1000, 600, true},
      {1000, 600, -10, 600, false},
      {100, 0, -50, 0, false},  // fits: nothing to scroll
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.delta);
    auto state = std::make_shared<ClippedScrollState>();
    state->set_scroll_top(c.scroll_top);
    ClippedScrollable* scrollable = nullptr;
    FrameHarness harness;
    harness.frame(
        keep(ClippedScrollable(state, boxed(ScrollOnEvent(c.child_height, scrollable, c.delta))),
             scrollable),
        {100, 400});
    // Read before the event, so it still shows the starting position.
    EXPECT_EQ(scrollable->scroll_data(),
              (ScrollData{c.scroll_top, 1, std::min(c.child_height, 400.0f), c.child_height}));
    auto result = harness.send(event::LeftMouseDown{{1, 1}, false, false, 1});
    EXPECT_FLOAT_EQ(state->scroll_top(), c.expected);
    EXPECT_EQ(result.views_to_notify.size(), c.notified ? 1u : 0u);
  }
}

TEST(ClippedScrollableTest, PaintsTheChildOffsetByTheScrollPositionInAClippedLayer) {
  auto state = std::make_shared<ClippedScrollState>();
  state->set_scroll_top(550);
  Probe* child = nullptr;
  FrameHarness harness;
  auto scene = harness.frame(
      boxed(ClippedScrollable(state, keep(Probe({100, 1000}), child), Fill::none())), {100, 400});
  // The root layer and the clipped one.
  ASSERT_EQ(scene->layers().size(), 2u);
  EXPECT_EQ(scene->layers()[1].clip_bounds, (RectF{{0, 0}, {100, 400}}));
  EXPECT_EQ(child->origin()->position, (Vector2F{0, -550}));
  // The minimum width equals the viewport's width, while the minimum height is 0.
  EXPECT_EQ(child->offered->min, (Vector2F{100, 0}));
}

}  // namespace
}  // namespace vuvodo
