#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/core/action_test_support.h"
#include "ui/elements/event_handler.h"
#include "ui/keymap/registered_action.h"
#include "ui/keymap/trigger.h"
#include "ui/menus/menu_bar.h"
#include "ui/platform/headless/headless_window.h"

namespace vuvodo::testing {
namespace {

using platform::CustomMenuItem;
using platform::Menu;
using platform::MenuItem;
using platform::MenuItemProperties;
using ::testing::ElementsAre;

constexpr uint64_t kSplitPaneTag = 12;

// The key a menu shows for a trigger: a sequence's first keystroke, cmd-d for the split tag.
std::optional<Keystroke> menu_key_of(const Trigger& trigger) {
  if (const auto* keystrokes = std::get_if<Trigger::Keystrokes>(&trigger.value)) {
    return keystrokes->keystrokes.front();
  }
  if (trigger.custom_tag() == kSplitPaneTag) return key("cmd-d");
  return std::nullopt;
}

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
  app.set_menu_bar(std::move(bar), menu_key_of);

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
  app.set_menu_bar(std::move(bar), menu_key_of);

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

// The keys the menus may take are gathered ahead of the keys; none of them may go stale.
TEST_F(KeyEquivalentTest, TheMenusTakeTheKeysTheirItemsHaveNow) {
  bool enabled = false;
  // The item sits in a submenu, which the keys are gathered from too.
  const auto bar_with_clear = [&](std::string_view keystroke) {
    auto more = CustomMenuItem::create(
        "More", [] {}, nullptr, std::nullopt);
    more.submenu.emplace();
    more.submenu->push_back({CustomMenuItem::create(
        "Clear", [log = log] { log->push_back("menu item"); },
        [&enabled](MenuItemProperties& properties) { properties.disabled = !enabled; },
        key(keystroke))});
    platform::MenuBar bar;
    bar.push_back(Menu{"Edit", {}});
    bar.back().items.push_back({std::move(more)});
    return bar;
  };
  app.add_bindings({Binding::make("cmd-k", EditAction::Copy, "Root")});
  struct Step {
    std::string_view what;
    std::function<void()> change;
    std::string_view keystroke;
    std::vector<std::string> log;
  };
  const Step steps[] = {
      {"built disabled",
       [&] { app.set_menu_bar(bar_with_clear("cmd-k"), menu_key_of); },
       "cmd-k",
       {"Root Copy"}},
      {"enabled", [&] { enabled = true; }, "cmd-k", {"menu item"}},
      {"disabled again", [&] { enabled = false; }, "cmd-k", {"Root Copy"}},
      {"rebuilt with another key",
       [&] {
         enabled = true;
         app.set_menu_bar(bar_with_clear("cmd-j"), menu_key_of);
       },
       "cmd-j",
       {"menu item"}},
      {"the old key after the rebuild", [] {}, "cmd-k", {"Root Copy"}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.change();
    log->clear();
    press(step.keystroke);
    EXPECT_EQ(*log, step.log);
  }
}

TEST_F(KeyEquivalentTest, AnItemFollowingItsBindingTakesTheKeyTheUserGaveIt) {
  RegisteredAction split = RegisteredAction::make("pane:split", "split pane", EditAction::Copy);
  split.trigger = Trigger{Trigger::Custom{kSplitPaneTag}};
  app.register_actions({std::move(split)});
  platform::MenuBar bar;
  bar.push_back(Menu{"Tab", {}});
  bar.back().items.push_back({CustomMenuItem::create(
      "Split", [log = log] { log->push_back("menu item"); },
      [this](MenuItemProperties& properties) {
        app.update_custom_action_binding(kSplitPaneTag, properties);
      },
      key("cmd-d"))});
  app.set_menu_bar(std::move(bar), menu_key_of);
  platform->set_active_window(window_id);

  EXPECT_TRUE(press("cmd-d"));
  EXPECT_THAT(*log, ElementsAre("menu item"));

  // Rebound while running: the menu takes the new key, and the old one is nobody's.
  app.set_custom_trigger("pane:split", Trigger{Trigger::Keystrokes{{key("ctrl-shift-e")}}});
  log->clear();
  EXPECT_TRUE(press("ctrl-shift-e"));
  EXPECT_THAT(*log, ElementsAre("menu item"));
  log->clear();
  EXPECT_FALSE(press("cmd-d"));
  EXPECT_THAT(*log, ::testing::IsEmpty());

  // Without an active window no binding is active: the item is disabled and the key goes to
  // the action's own binding.
  platform->set_active_window(std::nullopt);
  log->clear();
  press("ctrl-shift-e");
  EXPECT_THAT(*log, ElementsAre("Root Copy"));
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
  app.set_menu_bar(std::move(bar), menu_key_of);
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
