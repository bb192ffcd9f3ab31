/*
 * Runs keystrokes, binding lists and menu items through a real store whose responder chain is
 * root, pane, editor. The dispatch tests compare two things: the returned flag, which tells
 * whether the keystroke was used, and the log, which tells which view took which action. Other
 * tests cover contexts for missing views and windows, and menu items that follow the active
 * binding of a tag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/test_log_capture.h"
#include "ui/core/action_test_support.h"

namespace vuvodo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kCopyName = "editor:copy";

class KeyDispatchTest : public ActionStoreTest {
 protected:
  // Sends the keystroke along the fixture's fixed chain, so the chain still names a view after a
  // test has removed it from the store.
  base::Result<bool> press(const Keystroke& keystroke, bool ime_open = false) {
    return app.update([&](MutableAppContext& store) {
      return store.dispatch_keystroke(window_id, chain, keystroke, ime_open);
    });
  }
  base::Result<bool> press(std::string_view keystroke) { return press(key(keystroke)); }
};

TEST_F(KeyDispatchTest, KeystrokesBecomeTypedActionsOfTheChain) {
  // Root and Editor take typed actions here and the pane does not, so a log entry such as "Root
  // Close" names the view that acted.
  take_typed_actions<Root, Editor>();
  app.add_bindings({
      Binding::make("cmd-c", EditAction::Paste, "Editor"),
      Binding::make("ctrl-x ctrl-v", EditAction::Paste, "Editor"),
      Binding::make("cmd-w", EditAction::Close, "Root"),
      Binding::make("cmd-i", EditAction::Copy, "Editor && !IMEOpen"),
      // Matched in the editor, but no view of its chain takes the action: the outer views'
      // own bindings get the keystroke next.
      Binding::make("cmd-p", UnhandledAction::Nothing, "Editor"),
      Binding::make("cmd-p", EditAction::Close, "Root"),
  });
  // Shares cmd-c with the plain Paste binding above, so the first case shows which of the two
  // wins.
  app.register_actions({RegisteredAction::make(kCopyName, "copy", EditAction::Copy)
                            .with_key_binding("cmd-c")
                            .with_context("Editor")});
  struct Case {
    std::string keystrokes;
    bool ime_open;
    // The result expected from the last keystroke of the sequence; those of earlier keystrokes are
    // overwritten.
    bool result;
    std::vector<std::string> handled;
  };
  // The matcher is not reset between cases. The lone ctrl-x leaves a sequence pending, so cmd-z
  // also shows that a keystroke which does not continue it goes unused.
  const std::vector<Case> cases = {
      {"cmd-c", false, true, {"Editor Copy"}},  // a registered action beats a plain binding
      {"cmd-w", false, true, {"Root Close"}},
      {"cmd-p", false, true, {"Root Close"}},
      {"cmd-i", false, true, {"Editor Copy"}},
      {"cmd-i", true, false, {}},
      {"ctrl-x ctrl-v", false, true, {"Editor Paste"}},
      {"ctrl-x", false, true, {}},  // the editor waits for more
      {"cmd-z", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keystrokes);
    log->clear();
    base::Result<bool> result = true;
    const std::vector<Keystroke> sequence = *parse_keystrokes(c.keystrokes);
    for (const Keystroke& keystroke : sequence) {
      // For "ctrl-x ctrl-v" the first press returns true because the editor waits, and the second
      // returns true because Paste is handled.
      result = press(keystroke, c.ime_open);
    }
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, c.result);
    EXPECT_EQ(*log, c.handled);
  }
}

TEST_F(KeyDispatchTest, CustomTriggersOverrideTheDefaultAndResettingRestoresIt) {
  take_typed_actions<Editor>();
  app.add_bindings({Binding::make("cmd-k", EditAction::Paste, "Editor")});
  app.register_actions(
      {RegisteredAction::make(kCopyName, "copy", EditAction::Copy).with_key_binding("cmd-k")});
  // Returns the first logged action, or an empty string if the keystroke was used without one. An
  // error counts as unused and fails the expectation.
  auto pressed = [&](std::string_view keystroke) {
    log->clear();
    EXPECT_TRUE(press(keystroke).value_or(false));
    return log->empty() ? std::string() : log->front();
  };
  EXPECT_EQ(pressed("cmd-k"), "Editor Copy");

  app.set_custom_trigger(std::string(kCopyName), Trigger{Trigger::Keystrokes{{key("cmd-j")}}});
  EXPECT_EQ(pressed("cmd-j"), "Editor Copy");
  // The custom trigger replaces the default instead of adding to it, so cmd-k now falls through to
  // the plain Paste binding.
  EXPECT_EQ(pressed("cmd-k"), "Editor Paste");

  app.update(
      [](MutableAppContext& store) { store.keystroke_matcher.remove_custom_trigger(kCopyName); });
  EXPECT_EQ(pressed("cmd-k"), "Editor Copy");
  log->clear();
  // The fallback of true makes an error fail this check too, so only a plain "not used" passes.
  EXPECT_FALSE(press("cmd-j").value_or(true));
}

TEST_F(KeyDispatchTest, AMissingViewFailsBeforeAnySequenceChanges) {
  app.add_bindings({Binding::make("ctrl-x ctrl-s", EditAction::Copy)});
  ASSERT_TRUE(press("ctrl-x").value_or(false));
  // Removes the middle view of the chain; root and editor are still present, so the failure comes
  // partway through collecting contexts.
  app.update([&](MutableAppContext& store) { store.take_view(window_id, pane->id()); });
  base::Result<bool> result = press("ctrl-s");
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message(),
            fmt::format("View {} in responder chain does not exist", pane->id()));
  app.update([&](MutableAppContext& store) {
    const Pending* pending = store.keystroke_matcher.pending(editor->id());
    ASSERT_NE(pending, nullptr);
    // Still just ctrl-x: the failed ctrl-s neither extended the sequence nor cleared it.
    EXPECT_THAT(pending->keystrokes, ElementsAre(key("ctrl-x")));
  });
}

TEST_F(ActionStoreTest, KeyBindingsForAViewListEachTriggerOnce) {
  app.add_bindings({
      Binding::make("cmd-c", EditAction::Paste, "Editor"),
      Binding::make("cmd-c", EditAction::Copy, "Editor"),
      Binding::empty("select all", EditAction::Copy, "Editor"),
      Binding::empty("deselect", EditAction::Paste, "Editor"),
      Binding::make("cmd-w", EditAction::Close, "Root"),
  });
  std::vector<std::string> listed;
  app.update([&](MutableAppContext& store) {
    for (const BindingLens& lens : store.key_bindings_for_view(window_id, editor->id())) {
      listed.push_back(lens.action->debug_text());
    }
  });
  // The list runs from the last binding added to the first: Paste from "deselect", Copy from
  // "select all", then Copy for cmd-c. The older cmd-c Paste is dropped as a repeat, while the two
  // empty triggers are both kept. Close needs a Root context, which this lookup does not supply.
  EXPECT_THAT(listed, ElementsAre("Paste", "Copy", "Copy"));
}

TEST_F(ActionStoreTest, ContextsOfAMissingViewAreEmptyAfterALoggedError) {
  base::LogCapture capture("vuvodo::core");
  const EntityId stranger{999999};
  app.update([&](MutableAppContext& store) {
    EXPECT_THAT(store.contexts_for_window_and_view(window_id, stranger), IsEmpty());
    EXPECT_THAT(store.key_bindings_for_view(window_id, stranger), IsEmpty());
    std::vector<Context> contexts = store.contexts_for_window_and_view(window_id, editor->id());
    // This lookup asks the presenter for the view's ancestors instead of using the fixture's
    // chain, and here that yields the editor alone.
    ASSERT_EQ(contexts.size(), 1u);
    EXPECT_TRUE(contexts.back().set.contains("Editor"));
  });
  // One error for each of the two lookups of the stranger, since listing key bindings fetches the
  // contexts as well; the editor's lookup adds none.
  EXPECT_EQ(capture.count("error: Unable to fetch Key Bindings for View: View 999999 in responder "
                          "chain does not exist"),
            2u);
}

TEST_F(ActionStoreTest, ContextsFollowTheChainAndFailOnAMissingView) {
  app.update([&](MutableAppContext& store) {
    auto contexts = store.contexts_from_responder_chain(window_id, chain);
    ASSERT_TRUE(contexts.has_value());
    ASSERT_EQ(contexts->size(), 3u);
    EXPECT_TRUE((*contexts)[0].set.contains("Root"));
    EXPECT_TRUE((*contexts)[2].set.contains("Editor"));
    // With an unknown window the first view of the chain is reported, which is why the message
    // names root.
    auto missing = store.contexts_from_responder_chain(WindowId{999999}, chain);
    ASSERT_FALSE(missing.has_value());
    EXPECT_EQ(missing.error().message(),
              fmt::format("View {} in responder chain does not exist", root->id()));
  });
}

using KeyBindingsDeathTest = ActionStoreTest;

// The lookup stops at the missing presenter, before it considers the view, so a valid editor id
// makes no difference.
TEST_F(KeyBindingsDeathTest, AnUnknownWindowHasNoContexts) {
  EXPECT_DEATH(app.update([&](MutableAppContext& store) {
    store.contexts_for_window_and_view(WindowId{999999}, editor->id());
  }),
               "Invalid window id");
}

// Ties together the menu item, the plain custom binding and the registered action below.
constexpr uint64_t kSplitTag = 12;

// The key equivalent a menu shows: the first keystroke of a keystroke trigger.
std::optional<Keystroke> first_keystroke(const Trigger& trigger) {
  // Null when the trigger is of another kind, such as a custom tag; such a trigger has no key to
  // show.
  const auto* keystrokes = std::get_if<Trigger::Keystrokes>(&trigger.value);
  if (keystrokes == nullptr || keystrokes->keystrokes.empty()) {
    return std::nullopt;
  }
  return keystrokes->keystrokes.front();
}

TEST_F(ActionStoreTest, MenuItemsFollowTheActiveBindingOfTheirTag) {
  app.set_menu_bar({}, first_keystroke);
  app.add_bindings({Binding::custom(kSplitTag, EditAction::Paste, "split pane down", "Root")});
  // Starts enabled, with a title and a key of its own, so each later check can tell an untouched
  // field from a written one.
  platform::MenuItemProperties item{"Split", key("cmd-d"), false, false};

  // No active window: disabled, the rest unchanged.
  app.update_custom_action_binding(kSplitTag, item);
  EXPECT_TRUE(item.disabled);
  EXPECT_EQ(item.title, "Split");
  EXPECT_EQ(item.key_equivalent, key("cmd-d"));

  platform->set_active_window(window_id);
  app.update_custom_action_binding(kSplitTag, item);
  EXPECT_FALSE(item.disabled);
  // This description has no text of its own for "mac_menus", so the default one is shown, in title
  // case.
  EXPECT_EQ(item.title, "Split Pane Down");
  // The binding's trigger is the tag itself, so the old cmd-d is cleared.
  EXPECT_EQ(item.key_equivalent, std::nullopt);

  // The registered action's own trigger is the tag; the user's keystroke replaces it.
  RegisteredAction split_right = RegisteredAction::make(
      "pane:split_right",
      BindingDescription("Split Pane Right").with_custom_description("mac_menus", "Split Right"),
      EditAction::Copy);
  split_right.trigger = Trigger{Trigger::Custom{kSplitTag}};
  app.register_actions({std::move(split_right)});
  // Replaces the tag as the action's trigger, yet the lookup by tag 12 still finds the action, now
  // with a keystroke to show.
  app.set_custom_trigger("pane:split_right", Trigger{Trigger::Keystrokes{{key("cmd-shift-d")}}});
  app.update_custom_action_binding(kSplitTag, item);
  EXPECT_FALSE(item.disabled);
  // The registered action wins over the plain binding of the same tag, and its "mac_menus" text is
  // preferred to "Split Pane Right".
  EXPECT_EQ(item.title, "Split Right");
  EXPECT_EQ(item.key_equivalent, key("cmd-shift-d"));
}

}  // namespace
}  // namespace vuvodo::testing
