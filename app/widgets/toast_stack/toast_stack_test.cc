/*
 * Drives a toast stack on a manual clock and checks both the toasts it holds and the rectangles
 * its window paints. Time moves only through wait(), so deadlines can be tested to the
 * millisecond. Adding a toast and waiting both run the main loop until it is idle, which starts
 * timers, fires those that are due and redraws. Two of the pictures are also compared with golden
 * images.
 */
#include "app/widgets/toast_stack/toast_stack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/widgets/testing/golden_fixture.h"
#include "ui/core/test_fixture.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::toast_stack {
namespace {

using namespace std::chrono_literals;

class ToastStackTest : public widget_testing::WidgetFrameTest {
 protected:
  // The window draws the stack.
  ToastStackTest() {
    open_host<ToastStack, widget_testing::Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<ToastStack, widget_testing::Pick>>& cx) {
          // Kept in the fixture as well as given to the host, so tests can call the stack
          // directly.
          stack = cx.add_view<ToastStack>(
              [&](vuvodo::ViewContext<ToastStack>&) { return ToastStack(settings.receiver); });
          return *stack;
        },
        {400, 120});
    platform->run_until_idle();
  }

  void add(const std::string& message, ToastFlavor flavor) {
    app.update([&](vuvodo::MutableAppContext& store) {
      stack->update(store, [&](ToastStack& s, vuvodo::ViewContext<ToastStack>& cx) {
        s.add_toast(message, flavor, cx);
      });
    });
    // The wait starts counting at its first turn of the main loop.
    platform->run_until_idle();
  }

  // Moves time on by `by` and lets the main loop run what fell due.
  void wait(std::chrono::milliseconds by) {
    platform->advance_clock(by);
    platform->run_until_idle();
  }

  // Lists the toasts held, oldest first, including those that are not drawn because a newer one
  // covers them.
  std::vector<std::string> messages() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      std::vector<std::string> shown;
      for (const Toast& toast : stack->as_ref(store).toasts()) shown.push_back(toast.message);
      return shown;
    });
  }

  // The rectangles of the window's last frame, but the host's background.
  std::vector<vuvodo::scene::Rect> drawn() {
    // Lets a pending redraw finish, so that the last frame is up to date.
    platform->run_until_idle();
    std::vector<vuvodo::scene::Rect> rects =
        vuvodo::ui_components::testing::all_rects(last_frame());
    std::erase_if(
        rects, [&](const vuvodo::scene::Rect& rect) { return rect.background == host_background; });
    return rects;
  }

  std::optional<vuvodo::ViewHandle<ToastStack>> stack;
};

TEST_F(ToastStackTest, DisplayTimeDependsOnTheFlavour) {
  EXPECT_EQ(display_time(ToastFlavor::Success), 5s);
  EXPECT_EQ(display_time(ToastFlavor::Error), 10s);
}

TEST_F(ToastStackTest, EachToastGoesAtItsOwnDeadlineWhateverItsPlace) {
  add("first", ToastFlavor::Success);  // t = 0, gone at 5 s
  wait(1s);
  add("second", ToastFlavor::Success);  // t = 1, gone at 6 s
  wait(1s);
  add("third", ToastFlavor::Error);  // t = 2, gone at 12 s
  EXPECT_EQ(messages(), (std::vector<std::string>{"first", "second", "third"}));

  // The clock stands at 2 s, so this stops at 4.999 s, one millisecond before the first toast is
  // due.
  wait(2999ms);
  EXPECT_EQ(messages().size(), 3u);
  wait(1ms);
  EXPECT_EQ(messages(), (std::vector<std::string>{"second", "third"}));
  wait(1s);
  EXPECT_EQ(messages(), (std::vector<std::string>{"third"}));
  // From 6 s to 11.999 s: the error added at 2 s has its full 10 s and is still there.
  wait(5999ms);
  EXPECT_EQ(messages(), (std::vector<std::string>{"third"}));
  wait(1ms);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ToastStackTest, AnOlderErrorShowsAgainWhenTheNewerSuccessGoes) {
  add("error", ToastFlavor::Error);
  add("copied", ToastFlavor::Success);
  EXPECT_EQ(messages().back(), "copied");
  // Both were added at 0 s, so only the success is due now, although it is the newer one.
  wait(5s);
  EXPECT_EQ(messages(), (std::vector<std::string>{"error"}));
  wait(5s);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ToastStackTest, OnlyTheNewestIsDrawnInTheCurrentTheme) {
  EXPECT_TRUE(drawn().empty());
  add("error", ToastFlavor::Error);
  add("copied", ToastFlavor::Success);
  // A function rather than a value, because it must read the settings again after the theme has
  // changed.
  auto success_background = [&] {
    return settings.receiver.read()->ui_builder.toast("", ToastFlavor::Success).style.background;
  };
  // Two toasts are held, yet one rectangle is painted.
  auto rects = drawn();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].background, success_background());

  // No toast is added or removed here, so the new colour can only come from settings read at
  // render.
  settings.sender.update(
      [](settings::Settings& next) { next.toggle_theme(theme::ThemeKind::Light); });
  rects = drawn();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].background, success_background());

  // The success goes and uncovers the error, which has 5 s left.
  wait(5s);
  rects = drawn();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].background, vuvodo::Fill::solid({194, 128, 0, 178}));
}

// Nothing else redraws the window when a toast comes: the stack itself must, at once.
TEST_F(ToastStackTest, EachToastIsDrawnAsSoonAsItIsAddedAndGoneWhenItsTimeEnds) {
  add("Link copied.", ToastFlavor::Success);
  expect_toast("widgets/toast_stack", "link_copied", ToastFlavor::Success);
  add("Failed to unshare block. Please try again.", ToastFlavor::Error);
  expect_toast("widgets/toast_stack", "unshare_failed", ToastFlavor::Error);
  // The clock has not moved since the first toast, so 10 s ends both: the success at 5 s and the
  // error at 10 s.
  wait(10s);
  EXPECT_TRUE(drawn().empty());
}

TEST_F(ToastStackTest, AnUnknownIdOnlyLogs) {
  add("kept", ToastFlavor::Success);
  vuvodo::testing::LogCapture log("vorn::toast_stack");
  app.update([&](vuvodo::MutableAppContext& store) {
    stack->update(store, [&](ToastStack& s, vuvodo::ViewContext<ToastStack>& cx) {
      // With a single toast in the stack, its id plus one cannot match anything, even if the
      // addition wraps to zero.
      const std::uint64_t unknown = s.toasts().front().id + 1;
      s.on_toast_timeout(unknown, cx);
    });
  });
  EXPECT_EQ(messages(), (std::vector<std::string>{"kept"}));
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{"error Tried to remove toast that does not exist"}));
}

}  // namespace
}  // namespace vorn::toast_stack
