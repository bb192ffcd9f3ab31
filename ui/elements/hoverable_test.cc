/*
 * Checks when Hoverable reports clicks and hover changes, and what it leaves in its mouse state.
 * Tests paint a 40 by 40 hoverable through a harness, send presses, releases and moves, and then
 * read the callback log together with the state handle. The test's handle and the one inside the
 * element refer to the same state, which is why flags set during dispatch can be read from
 * outside. Further tests cover covering layers, cursor ranking, the hover delay, an unpainted
 * element and a nested use of one handle.
 */
#include "ui/elements/hoverable.h"

#include <gtest/gtest.h>

#include "ui/elements/element_test_support.h"
#include "ui/elements/stack.h"
#include "ui/elements/wrapper_element.h"

namespace vuvodo {
namespace {

using testing::FrameHarness;
using testing::Probe;

// A 40x40 Hoverable at the origin of a 100x100 window that logs its callbacks.
struct Clicks {
  // The callbacks hold this object by pointer, so it has to outlive the harness that owns the
  // hoverable.
  Hoverable hoverable(const MouseStateHandle& state) {
    return Hoverable(state,
                     [](MouseState&) {
                       return Probe({40, 40});
                     })
        .on_click([this](EventContext&, const AppContext&, Vector2F) { log.push_back("click"); })
        .on_right_click(
            [this](EventContext&, const AppContext&, Vector2F) { log.push_back("right"); });
  }
  std::vector<std::string> log;
};

// `count` is the click count of the event, which decides between single and double click.
event::LeftMouseDown press(Vector2F at, uint32_t count = 1) { return {at, false, false, count}; }
event::LeftMouseUp release(Vector2F at) { return {at, false, false}; }

TEST(HoverableTest, AClickIsAPressAndAReleaseBothInside) {
  struct Case {
    const char* name;
    std::vector<DispatchedEvent> events;
    std::vector<std::string> log;
  };
  // The press at (50, 50) misses the 40 by 40 area, so the release inside finds no press to
  // complete. The right click needs no release.
  const Case cases[] = {
      {"inside", {press({10, 10}), release({20, 20})}, {"click"}},
      {"edges count as inside", {press({40, 40}), release({40, 0})}, {"click"}},
      {"press inside, release outside", {press({10, 10}), release({50, 50})}, {}},
      {"press outside, release inside", {press({50, 50}), release({10, 10})}, {}},
      {"release without a press", {release({10, 10})}, {}},
      {"right click inside", {event::RightMouseDown{{5, 5}, false, false, 1}}, {"right"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MouseStateHandle state;
    Clicks clicks;
    FrameHarness harness;
    harness.frame(boxed(clicks.hoverable(state)));
    for (const auto& e : c.events) harness.send(e);
    EXPECT_EQ(clicks.log, c.log);
    // Holds for each case, including the release outside, which gives no click but still clears
    // the flag.
    EXPECT_FALSE(state.lock()->is_clicked);
  }
}

TEST(HoverableTest, ADoublePressCallsOnlyTheDoubleClick) {
  struct Case {
    uint32_t click_count;
    std::vector<std::string> log;
  };
  // A count of 2 logs "double" alone, because that press leaves is_clicked unset for the release
  // that follows. Counts 1 and 3 take the ordinary path.
  const Case cases[] = {{2, {"double"}}, {3, {"click"}}, {1, {"click"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.click_count);
    MouseStateHandle state;
    Clicks clicks;
    FrameHarness harness;
    harness.frame(boxed(clicks.hoverable(state).on_double_click(
        [&](EventContext&, const AppContext&, Vector2F) { clicks.log.push_back("double"); })));
    harness.send(press({10, 10}, c.click_count));
    harness.send(release({10, 10}));
    EXPECT_EQ(clicks.log, c.log);
  }
}

TEST(HoverableTest, APressCoveredByALaterLayerIsLeftAlone) {
  MouseStateHandle state;
  Clicks clicks;
  FrameHarness harness;
  Stack stack;
  stack.add_child(boxed(clicks.hoverable(state)));
  // Painted after the hoverable, so it lies above it over 0..20 in both directions and leaves (30,
  // 30) free.
  stack.add_child(boxed(Probe({20, 20}, "popup", true)));
  harness.frame(boxed(std::move(stack)));
  harness.send(press({10, 10}));
  EXPECT_FALSE(state.lock()->is_clicked);
  harness.send(press({30, 30}));
  EXPECT_TRUE(state.lock()->is_clicked);
  // Hover is not subject to covering.
  harness.send(event::MouseMoved{{10, 10}, false, false});
  EXPECT_TRUE(state.lock()->is_hovered);
}

TEST(HoverableTest, HoverFollowsThePointerAndTheHighestCursorWins) {
  MouseStateHandle low_state;
  MouseStateHandle high_state;
  std::vector<bool> hovers;
  Stack stack;
  // Takes up the lowest layer, so the two hoverables land on 2 and 3 and the expected z-index is
  // 3.
  stack.add_child(boxed(Probe({1, 1})));  // layer 1
  stack.add_child(boxed(Hoverable(low_state, [](MouseState&) {
                          return Probe({40, 40});
                        }).with_cursor(Cursor::IBeam)));  // layer 2
  stack.add_child(boxed(Hoverable(high_state,
                                  [](MouseState&) {
                                    return Probe({20, 20});
                                  })
                            .with_cursor(Cursor::PointingHand)
                            .on_hover([&](bool hovered, EventContext&, const AppContext&,
                                          Vector2F) { hovers.push_back(hovered); })));  // 3
  FrameHarness harness;
  harness.frame(boxed(std::move(stack)));

  // The pointer is inside both hoverables, and the request with the higher z-index is kept.
  auto both = harness.send(event::MouseMoved{{10, 10}, false, false});
  EXPECT_EQ(std::get<SetCursor>(both.cursor_request).cursor, Cursor::PointingHand);
  EXPECT_EQ(std::get<SetCursor>(both.cursor_request).z_index, 3);
  // The smaller hoverable asks for a reset here while the larger one asks for its own cursor; the
  // set request has to win over the reset.
  auto low_only = harness.send(event::MouseMoved{{30, 30}, false, false});
  EXPECT_EQ(std::get<SetCursor>(low_only.cursor_request).cursor, Cursor::IBeam);
  auto none = harness.send(event::MouseMoved{{60, 60}, false, false});
  EXPECT_TRUE(std::holds_alternative<ResetCursor>(none.cursor_request));
  // Two entries for three moves: the last move was already outside the smaller one, so it changed
  // nothing there.
  EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
  EXPECT_FALSE(low_state.lock()->is_hovered);
}

TEST(HoverableTest, ADisabledHoverableLeavesItsStateAlone) {
  MouseStateHandle state;
  Clicks clicks;
  FrameHarness harness;
  harness.frame(boxed(clicks.hoverable(state).disable()));
  // The press is sent before the move and release, so a disabled element that still armed a click
  // would show up in the log.
  harness.send(press({10, 10}));
  harness.send(event::MouseMoved{{10, 10}, false, false});
  harness.send(release({10, 10}));
  EXPECT_TRUE(clicks.log.empty());
  EXPECT_FALSE(state.lock()->is_hovered);
}

TEST(HoverableTest, AHoverDelaySchedulesANotificationAndLeavingCancelsIt) {
  MouseStateHandle state;
  FrameHarness harness;
  // An hour cannot pass during the test, so the hover stays pending however slow the run is.
  harness.frame(boxed(Hoverable(state, [](MouseState&) {
                        return Probe({40, 40});
                      }).with_hover_in_delay(std::chrono::hours(1))));
  harness.send(event::MouseMoved{{10, 10}, false, false});
  EXPECT_FALSE(state.lock()->is_hovered);
  EXPECT_TRUE(state.lock()->pending_hover.has_value());
  // A second move inside before the deadline must not turn the hover on.
  harness.send(event::MouseMoved{{10, 12}, false, false});
  EXPECT_FALSE(state.lock()->is_hovered);
  harness.send(event::MouseMoved{{60, 60}, false, false});
  EXPECT_FALSE(state.lock()->pending_hover.has_value());

  // With no delay to wait for, the first move still only starts the timer; the second finds the
  // deadline reached, as a steady clock never runs backwards, and sets the hover.
  MouseStateHandle quick;
  harness.frame(boxed(Hoverable(quick, [](MouseState&) {
                        return Probe({40, 40});
                      }).with_hover_in_delay(std::chrono::nanoseconds(0))));
  harness.send(event::MouseMoved{{10, 10}, false, false});
  harness.send(event::MouseMoved{{10, 12}, false, false});
  EXPECT_TRUE(quick.lock()->is_hovered);
}

// Lays its child out but paints it only when asked, as a clip does with what is scrolled out.
class MaybePainted : public WrapperElement {
 public:
  MaybePainted(ElementBox child, bool painted)
      : WrapperElement(std::move(child)), painted_(painted) {}
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override {
    // Skipping the call leaves the child with a size from layout but no origin from paint.
    if (painted_) WrapperElement::paint(origin, cx, app);
  }

 private:
  bool painted_;
};

// The pointer over a hoverable left unpainted in this frame neither hovers nor clicks it, and
// never stops the program.
TEST(HoverableTest, AnUnpaintedHoverableIgnoresThePointer) {
  MouseStateHandle state;
  Clicks clicks;
  FrameHarness harness;
  harness.frame(std::make_unique<MaybePainted>(boxed(clicks.hoverable(state)), false));
  harness.send(event::MouseMoved{{10, 10}, false, false});
  // Without an origin the press is not inside, so is_clicked stays false and the release below has
  // nothing to complete.
  harness.send(press({10, 10}));
  harness.send(release({10, 10}));
  EXPECT_TRUE(clicks.log.empty());
  EXPECT_FALSE(state.lock()->is_hovered);
}

TEST(HoverableDeathTest, ANestedHoverableOnTheSameStateStops) {
  MouseStateHandle state;
  // The outer constructor holds the lock until its builder returns, so the inner one asks for the
  // same state while it is still locked.
  EXPECT_DEATH(Hoverable(state,
                         [&](MouseState&) {
                           return Hoverable(state, [](MouseState&) { return Probe({1, 1}); });
                         }),
               "a Hoverable was built inside the builder of another Hoverable");
}

}  // namespace
}  // namespace vuvodo
