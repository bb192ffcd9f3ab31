#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ui/core/action_test_support.h"
#include "ui/elements/event_handler.h"
#include "ui/menus/menu_bar.h"
#include "ui/platform/headless/headless_window.h"

namespace vuvodo::testing {
namespace {

using platform::CustomMenuItem;
using platform::Menu;
using platform::MenuItem;
using platform::MenuItemProperties;
using ::testing::ElementsAre;

class KeyEquivalentTest : public ActionStoreTest {
 protected:
  void SetUp() override {
    ActionStoreTest::SetUp();
    take_typed_actions<Root>();
    log->clear();
  }

  bool press(std::string_view keystroke) {
    return platform_window->dispatch_event(
        event::KeyDown{key(keystroke), std::string(key(keystroke).key), {}, false});
  }

  MenuItem custom(std::string title, std::string_view keystroke, bool disabled) {
    auto item = CustomMenuItem::create(
        std::move(title), [log = log] { log->push_back("menu item"); },
        [disabled](MenuItemProperties& properties) { properties.disabled = disabled; },
        key(keystroke));
    return {std::move(item)};
  }
};

TEST_F(KeyEquivalentTest, TheCloseItemOfTheWindowMenuTakesCmdW) {
  app.add_bindings({
      Binding::standard(StandardAction::Close, EditAction::Close, "Root"),
      Binding::make("cmd-w", EditAction::Paste, "Root"),
  });
  platform::MenuBar bar;
  bar.push_back(Menu{"Window", {}});
  bar.back().items.push_back({StandardAction::Minimize});
  bar.back().items.push_back({StandardAction::Close});
  app.set_menu_bar(std::move(bar));

  EXPECT_TRUE(press("cmd-w"));
  // The menu consumed the key: the view's own cmd-w binding never ran.
  EXPECT_THAT(*log, ElementsAre("Root Close"));
}

TEST_F(KeyEquivalentTest, ADisabledItemLeavesItsKeyToTheBindings) {
  app.add_bindings({Binding::make("cmd-k", EditAction::Copy, "Root")});
  platform::MenuBar bar;
  bar.push_back(Menu{"Edit", {}});
  bar.back().items.push_back(custom("Clear", "cmd-k", /*disabled=*/true));
  bar.back().items.push_back(custom("Find", "cmd-f", /*disabled=*/false));
  app.set_menu_bar(std::move(bar));

  EXPECT_TRUE(press("cmd-k"));
  EXPECT_THAT(*log, ElementsAre("Root Copy"));

  log->clear();
  EXPECT_TRUE(press("cmd-f"));
  EXPECT_THAT(*log, ElementsAre("menu item"));

  // Only an exact match fires: cmd-shift-f is not cmd-f.
  log->clear();
  EXPECT_FALSE(press("cmd-shift-f"));
  EXPECT_THAT(*log, ::testing::IsEmpty());
}

// A view that shows a keydown handler over its whole window, marked as a keystroke recorder or
// not, and logs what it is given.
struct KeystrokeRecorderView {
  using Event = int;
  static std::string_view ui_name() { return "KeystrokeRecorderView"; }
  ElementBox render(const AppContext&) const {
    EventHandler handler = EventHandler(Empty()).on_keydown(
        [log = log](EventContext&, const AppContext&, const Keystroke& keystroke) {
          log->push_back("recorded " + keystroke.normalized());
        });
    return recording ? boxed(std::move(handler).recording_keystrokes()) : boxed(std::move(handler));
  }
  Log log;
  bool recording = false;
};

class KeystrokeRecorderTest : public StoreTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KeystrokeRecorderTest, AShownRecorderTakesTheKeysOfMenuItems) {
  const bool recording = GetParam();
  auto added = app.add_window<KeystrokeRecorderView>(platform::WindowStyle::Normal,
                                                     [&](ViewContext<KeystrokeRecorderView>&) {
                                                       return KeystrokeRecorderView{log, recording};
                                                     });
  platform::MenuBar bar;
  bar.push_back(Menu{"Edit", {}});
  bar.back().items.push_back({CustomMenuItem::create(
      "Find", [log = log] { log->push_back("menu item"); }, [](MenuItemProperties&) {},
      key("cmd-f"))});
  app.set_menu_bar(std::move(bar));
  app.update([](MutableAppContext&) {});  // the window's first frame
  ASSERT_EQ(headless(*added.platform_window).scene_count(), 1u);
  EXPECT_EQ(app.captures_keystrokes(added.window_id), recording);

  added.platform_window->dispatch_event(event::KeyDown{key("cmd-f"), "f", {}, false});
  if (recording) {
    EXPECT_THAT(*log, ElementsAre("recorded " + key("cmd-f").normalized()));
  } else {
    EXPECT_THAT(*log, ElementsAre("menu item"));
  }
  headless(*added.platform_window).close();
}

INSTANTIATE_TEST_SUITE_P(RecordingOrNot, KeystrokeRecorderTest, ::testing::Bool());

}  // namespace
}  // namespace vuvodo::testing
