/*
 * Presses are sent through whole painted frames to check when a Dismiss closes its popup and what
 * it answers. Dismiss remembers the layer that was active before it opened its own, so whatever
 * its content or a later sibling paints covers the press, while the button painted earlier does
 * not. The callback just counts, so the popup stays in place and one fixture can take several
 * presses.
 */
#include "ui/elements/dismiss.h"

#include <gtest/gtest.h>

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

// A window-wide button below a popup at the top-left: a 40×20 background with a 10×10 item
// on it, in a 40×40 box whose lower half is not drawn. `second_popup` paints another popup
// after it over 30..60.
struct PopupFixture {
  // The callback captures this, so the fixture must stay at the address where it was built.
  explicit PopupFixture(bool second_popup = false) {
    auto popup =
        Stack()
            .with_child(
                Flex::column().with_child(Painted({40, 20})).with_child(Painted({40, 20}, false)))
            .with_child(Probe({10, 10}, "item", true));
    auto root =
        Stack()
            .with_child(Probe({100, 100}, "button", true))
            .with_child(AnswerRecorder(
                boxed(Dismiss(std::move(popup)).on_dismiss([this](EventContext&) { ++dismissed; })),
                answer));
    // A 30 high spacer that draws nothing pushes the second popup down to y 30..60. It has no
    // handler, so it never adds to the count.
    if (second_popup) {
      root = std::move(root).with_child(
          Flex::column().with_child(Probe({100, 30})).with_child(Dismiss(Painted({60, 30}))));
    }
    harness.frame(boxed(std::move(root)));
  }
  FrameHarness harness;
  int dismissed = 0;
  // What the first popup answered.
  std::shared_ptr<std::optional<bool>> answer = std::make_shared<std::optional<bool>>();
};

TEST(DismissTest, OnlyALeftPressOnWhatThePopupDidNotCoverDismisses) {
  struct Case {
    const char* name;
    DispatchedEvent event;
    bool handled;
    int dismissed;
  };
  const Case cases[] = {
      {"an item that handles the press", event::LeftMouseDown{{5, 5}, false, false, 1}, true, 0},
      {"the popup's background", event::LeftMouseDown{{30, 15}, false, false, 1}, false, 0},
      {"an undrawn part of the popup's box", event::LeftMouseDown{{30, 30}, false, false, 1}, true,
       1},
      {"the window below", event::LeftMouseDown{{80, 80}, false, false, 1}, true, 1},
      {"a right press outside", event::RightMouseDown{{80, 80}, false, false, 1}, false, 0},
      {"a key press", event::KeyDown{}, false, 0},
  };
  // A new fixture for each case starts the count at zero and the answer empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PopupFixture fixture;
    fixture.harness.send(c.event);
    // The answer is still empty if the event never reached the popup, and an empty optional equals
    // neither true nor false, so such a case fails even where false is expected.
    EXPECT_EQ(*fixture.answer, c.handled);
    EXPECT_EQ(fixture.dismissed, c.dismissed);
  }
}

TEST(DismissTest, ALaterPopupProtectsWhatItCovers) {
  PopupFixture fixture(/*second_popup=*/true);
  // (50, 40) lies outside the first popup's 40 by 40 box but inside the second one's 60 wide
  // background, which was painted later and so covers it.
  fixture.harness.send(event::LeftMouseDown{{50, 40}, false, false, 1});
  EXPECT_EQ(fixture.dismissed, 0);
  fixture.harness.send(event::LeftMouseDown{{80, 80}, false, false, 1});
  EXPECT_EQ(fixture.dismissed, 1);
}

TEST(DismissTest, WithoutAHandlerAnOutsidePressIsNotHandled) {
  auto answer = std::make_shared<std::optional<bool>>();
  FrameHarness harness;
  harness.frame(boxed(AnswerRecorder(boxed(Dismiss(Painted({10, 10}))), answer)));
  harness.send(event::LeftMouseDown{{50, 50}, false, false, 1});
  // The press is outside the 10 by 10 content and would dismiss, but with no callback set it is
  // reported as unhandled.
  EXPECT_EQ(*answer, false);
}

}  // namespace
}  // namespace vuvodo
