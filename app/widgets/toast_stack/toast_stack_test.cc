#include "app/widgets/toast_stack/toast_stack.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "ui/core/test_fixture.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::toast_stack {
namespace {

using namespace std::chrono_literals;

class ToastStackTest : public vuvodo::testing::StoreTest {
 protected:
  // The stack is a child that the window never draws: the tests draw it with the harness's
  // fonts.
  ToastStackTest() {
    auto window_added = open_window();
    stack = app.update([&](vuvodo::MutableAppContext& store) {
      return store.add_view<ToastStack>(
          window_added.window_id,
          [&](vuvodo::ViewContext<ToastStack>&) { return ToastStack(settings.receiver); });
    });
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

  std::vector<std::string> messages() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      std::vector<std::string> shown;
      for (const Toast& toast : stack->as_ref(store).toasts()) shown.push_back(toast.message);
      return shown;
    });
  }

  // The rectangles of the stack's element.
  std::vector<vuvodo::scene::Rect> drawn() {
    vuvodo::ElementBox element = app.update(
        [&](vuvodo::MutableAppContext& store) { return stack->as_ref(store).render(store); });
    vuvodo::ui_components::testing::ComponentHarness harness;
    return vuvodo::ui_components::testing::all_rects(*harness.frame(std::move(element)));
  }

  watch::Channel<settings::Settings> settings = watch::channel(settings::Settings::create(
      {vuvodo::fonts::FamilyId{0},
       vuvodo::ui_components::testing::ComponentHarness::family("Roboto"),
       vuvodo::fonts::FamilyId{2}},
      {}));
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

  wait(2999ms);
  EXPECT_EQ(messages().size(), 3u);
  wait(1ms);
  EXPECT_EQ(messages(), (std::vector<std::string>{"second", "third"}));
  wait(1s);
  EXPECT_EQ(messages(), (std::vector<std::string>{"third"}));
  wait(5999ms);
  EXPECT_EQ(messages(), (std::vector<std::string>{"third"}));
  wait(1ms);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ToastStackTest, AnOlderErrorShowsAgainWhenTheNewerSuccessGoes) {
  add("error", ToastFlavor::Error);
  add("copied", ToastFlavor::Success);
  EXPECT_EQ(messages().back(), "copied");
  wait(5s);
  EXPECT_EQ(messages(), (std::vector<std::string>{"error"}));
  wait(5s);
  EXPECT_TRUE(messages().empty());
}

TEST_F(ToastStackTest, OnlyTheNewestIsDrawnInTheCurrentTheme) {
  EXPECT_TRUE(drawn().empty());
  add("error", ToastFlavor::Error);
  add("copied", ToastFlavor::Success);
  auto success_background = [&] {
    return settings.receiver.read()->ui_builder.toast("", ToastFlavor::Success).style.background;
  };
  auto rects = drawn();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].background, success_background());

  settings.sender.update(
      [](settings::Settings& next) { next.toggle_theme(theme::ThemeKind::Light); });
  rects = drawn();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].background, success_background());

  wait(5s);
  rects = drawn();
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0].background, vuvodo::Fill::solid({194, 128, 0, 178}));
}

TEST_F(ToastStackTest, AnUnknownIdOnlyLogs) {
  add("kept", ToastFlavor::Success);
  vuvodo::testing::LogCapture log("vorn::toast_stack");
  app.update([&](vuvodo::MutableAppContext& store) {
    stack->update(store, [&](ToastStack& s, vuvodo::ViewContext<ToastStack>& cx) {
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
