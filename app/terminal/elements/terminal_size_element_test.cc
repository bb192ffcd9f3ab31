/*
 * Runs whole frames through a TerminalSizeElement and reads the reported size back from a
 * ResizeReceiver, covering subtraction, repeated sizes and a receiver that is gone.
 */
#include "app/terminal/elements/terminal_size_element.h"

#include <gtest/gtest.h>

#include "ui/elements/element_test_support.h"

namespace vorn::terminal {
namespace {

using vuvodo::Vector2F;
using vuvodo::testing::FrameHarness;
using vuvodo::testing::Probe;

TEST(TerminalSizeElementTest, SendsTheContentSizeLessTheGutter) {
  struct Case {
    Vector2F offset;
    Vector2F child;
    Vector2F sent;
  };
  const Case cases[] = {
      {{15, 0}, {800, 600}, {785, 600}},  // the block list
      {{0, 0}, {800, 600}, {800, 600}},   // the alternate screen
      {{15, 0}, {10, 600}, {0, 600}},     // narrower than the gutter
  };
  // A new receiver per case, since take_changed remembers the last size it gave out.
  for (const Case& c : cases) {
    FrameHarness harness;
    ResizeReceiver resizes;
    harness.frame(vuvodo::boxed(TerminalSizeElement(vuvodo::boxed(Probe(c.child)), resizes.sender(),
                                                    c.offset)),
                  {800, 600});
    EXPECT_EQ(resizes.take_changed(), c.sent);
  }
}

TEST(TerminalSizeElementTest, AnEqualSizeResizesOnceAndOnlyTheNewestCounts) {
  FrameHarness harness;
  ResizeReceiver resizes;
  auto frame = [&](Vector2F window) {
    // The huge probe is cut down to the window, so the window decides the size: 800 less 15 gives
    // 785.
    harness.frame(vuvodo::boxed(TerminalSizeElement(vuvodo::boxed(Probe({1e9f, 1e9f})),
                                                    resizes.sender(), {15, 0})),
                  window);
  };
  frame({800, 600});
  EXPECT_EQ(resizes.take_changed(), (Vector2F{785, 600}));
  frame({800, 600});
  EXPECT_EQ(resizes.take_changed(), std::nullopt);
  frame({400, 300});
  // Replaces the untaken 385 from the frame before, leaving 500 - 15 = 485.
  frame({500, 300});
  EXPECT_EQ(resizes.take_changed(), (Vector2F{485, 300}));
}

TEST(TerminalSizeElementTest, AClosedChannelIsANoOp) {
  FrameHarness harness;
  // The temporary receiver dies at the end of this statement, leaving a sender without one.
  ResizeChannel::Sender sender = ResizeReceiver().sender();
  harness.frame(
      vuvodo::boxed(TerminalSizeElement(vuvodo::boxed(Probe({100, 100})), sender, {15, 0})),
      {800, 600});
  SUCCEED();
}

}  // namespace
}  // namespace vorn::terminal
