/*
 * Checks which callback an EventHandler runs for each kind of input and what it answers to its
 * parent. A fixture paints one handler beneath a partly covering sibling, a harness sends one
 * event through the tree, and the test compares the names the callbacks wrote with the answer an
 * AnswerRecorder caught on the way back. The callbacks point into the test's own objects, so those
 * must stay in place while events can still be sent. Two smaller tests build their own handler,
 * for the mouse-over fallback and for re-entry.
 */
#include "ui/elements/event_handler.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "ui/elements/clipped.h"
#include "ui/elements/element_test_support.h"
#include "ui/elements/event_test_support.h"
#include "ui/elements/flex.h"
#include "ui/elements/stack.h"

namespace vuvodo {
namespace {

using testing::AnswerRecorder;
using testing::FrameHarness;
using testing::Painted;
using testing::Probe;

// Which callbacks a handler got, by name.
struct Calls {
  std::vector<std::string> names;
  // The callback copies the name but holds this object by pointer, so a Calls must neither move
  // nor die before the handlers that use it.
  EventHandler::MouseCallback record(std::string name) {
    return [this, name](EventContext&, const AppContext&, Vector2F) { names.push_back(name); };
  }
};

// A 50×50 handler over a 10×10 child that handles presses on itself, under a later layer
// covering 40..50 × 40..50 that handles nothing.
struct HandlerFixture {
  explicit HandlerFixture(bool with_drag = true) {
    auto handler =
        EventHandler(Stack().with_child(Painted({50, 50})).with_child(Probe({10, 10}, "child")))
            .on_left_mouse_down(calls.record("down"))
            .on_left_mouse_up(calls.record("up"))
            .on_middle_mouse_down(calls.record("middle"))
            .on_right_mouse_down(calls.record("right"))
            .on_mouse_moved(calls.record("moved"))
            .on_mouse_over(calls.record("over"))
            .on_keydown([this](EventContext&, const AppContext&, const Keystroke& k) {
              calls.names.push_back("key " + k.key);
            });
    // Just the chosen arm runs, so `handler` is moved from once.
    EventHandler finished =
        with_drag ? EventHandler(std::move(handler).on_left_mouse_dragged(calls.record("dragged")))
                  : EventHandler(std::move(handler));
    // The 40-high spacer draws nothing, so a press at (20, 20) stays uncovered; the clipped
    // rectangle below it is drawn at y 40..50 and covers (45, 45).
    harness.frame(boxed(Stack()
                            .with_child(AnswerRecorder(boxed(std::move(finished)), answer))
                            .with_child(Flex::column()
                                            .with_child(Painted({50, 40}, false))
                                            .with_child(Clipped(Painted({50, 10}))))));
  }
  // Declared before the harness and so destroyed after it, because the callbacks in the tree point
  // here.
  Calls calls;
  // Starts empty, and an empty optional does not equal false: a case that expects false also fails
  // if the event never came to the recorder.
  std::shared_ptr<std::optional<bool>> answer = std::make_shared<std::optional<bool>>();
  FrameHarness harness;
};

TEST(EventHandlerTest, CallsTheCallbackOfTheEventOverItsVisibleArea) {
  Keystroke enter;
  enter.key = "enter";
  struct Case {
    const char* name;
    DispatchedEvent event;
    bool with_drag;
    bool handled;
    std::vector<std::string> calls;
  };
  // A press at (5, 5) falls on the child, so it counts as handled though no callback of the
  // handler ran. At (45, 45) the covering layer blocks a press but not movement.
  const Case cases[] = {
      {"press", event::LeftMouseDown{{20, 20}, false, false, 1}, true, true, {"down"}},
      {"release", event::LeftMouseUp{{20, 20}}, true, true, {"up"}},
      {"middle press", event::MiddleMouseDown{{20, 20}}, true, true, {"middle"}},
      {"right press", event::RightMouseDown{{20, 20}}, true, true, {"right"}},
      {"the child handles its own press",
       event::LeftMouseDown{{5, 5}, false, false, 1},
       true,
       true,
       {}},
      {"a covered press", event::LeftMouseDown{{45, 45}, false, false, 1}, true, false, {}},
      {"a press outside", event::LeftMouseDown{{70, 70}, false, false, 1}, true, false, {}},
      {"a drag prefers the drag callback",
       event::LeftMouseDragged{{20, 20}},
       true,
       true,
       {"dragged"}},
      {"a drag without one counts as movement",
       event::LeftMouseDragged{{20, 20}},
       false,
       true,
       {"moved"}},
      {"movement is not cover-tested", event::MouseMoved{{45, 45}}, true, true, {"moved"}},
      {"a key anywhere", event::KeyDown{enter, "", {}, false}, true, true, {"key enter"}},
      {"scrolling", event::ScrollWheel{{20, 20}, {0, 1}}, true, false, {}},
      {"typed characters", event::TypedCharacters{"a"}, true, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HandlerFixture fixture(c.with_drag);
    fixture.harness.send(c.event);
    EXPECT_EQ(*fixture.answer, c.handled);
    EXPECT_EQ(fixture.calls.names, c.calls);
  }
}

// With no on_mouse_moved callback set, the same event goes to on_mouse_over; in the fixture above,
// which sets both, only "moved" is logged.
TEST(EventHandlerTest, MovementFallsBackToTheMouseOverCallback) {
  std::vector<std::string> calls;
  FrameHarness harness;
  harness.frame(boxed(EventHandler(Painted({50, 50}))
                          .on_mouse_over([&](EventContext&, const AppContext&, Vector2F p) {
                            calls.push_back(fmt::format("over {} {}", p.x, p.y));
                          })));
  harness.send(event::MouseMoved{{3, 4}});
  EXPECT_EQ(calls, std::vector<std::string>{"over 3 4"});
}

TEST(EventHandlerDeathTest, ACallbackEnteredAgainWhileRunningStops) {
  FrameHarness harness;
  // Captured by reference while still null; it is filled in before the press is sent, so the
  // callback sees the real address.
  EventHandler* handler = nullptr;
  auto element = std::make_unique<EventHandler>(
      EventHandler(Painted({50, 50}))
          .on_left_mouse_down([&](EventContext& cx, const AppContext& app, Vector2F p) {
            handler->dispatch_event(event::LeftMouseDown{p, false, false, 1}, cx, app);
          }));
  // Taken before ownership passes to the harness; moving a unique_ptr does not move the element it
  // points to.
  handler = element.get();
  harness.frame(std::move(element));
  EXPECT_DEATH(harness.send(event::LeftMouseDown{{5, 5}, false, false, 1}),
               "EventHandler callback entered again while it was running");
}

}  // namespace
}  // namespace vuvodo
