/*
 * Checks how standard actions, custom actions and global shortcuts reach their handlers, and what
 * is logged or reported when they can't. The fixtures build on ActionStoreTest and share its app,
 * window and headless platform. Handlers append to a common log, so its content and order show who
 * ran. Framework messages are checked apart from that, through a LogCapture that has to exist
 * before the action is sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/test_log_capture.h"
#include "ui/core/action_test_support.h"

namespace vuvodo::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The application's menu commands, numbered by their custom tags.
enum class MenuCommand : uint64_t { SplitRight = 3, NewTab = 4 };

}  // namespace
}  // namespace vuvodo::testing

// A specialization of fmt::formatter can't be declared inside vuvodo::testing, which is why that
// namespace is closed above and opened again below. The name produced here is what the log line of
// a custom action shows.
template <>
struct fmt::formatter<vuvodo::testing::MenuCommand> : fmt::formatter<std::string_view> {
  auto format(vuvodo::testing::MenuCommand command, format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(
        command == vuvodo::testing::MenuCommand::SplitRight ? "SplitRight" : "NewTab", ctx);
  }
};

namespace vuvodo::testing {
namespace {

// Bindings and the store know a command only by its number, so SplitRight is passed as 3.
constexpr uint64_t tag(MenuCommand command) { return static_cast<uint64_t>(command); }

class StandardActionTest : public ActionStoreTest {
 protected:
  // Goes in through the headless window instead of calling App, so the path from platform window
  // to dispatch is tested as well.
  void send(StandardAction action) { headless(*platform_window).send_standard_action(action); }
};

TEST_F(StandardActionTest, TheWindowsStandardCommandReachesItsFocusedChain) {
  take_typed_actions<Root, Editor>();
  app.add_bindings({
      Binding::standard(StandardAction::Close, EditAction::Close, "Root"),
      Binding::standard(StandardAction::Zoom, EditAction::Copy, "Root && !IMEOpen"),
      Binding::standard(StandardAction::Minimize, EditAction::Copy, "Editor"),
  });
  base::LogCapture capture("vuvodo::core");
  send(StandardAction::Close);
  EXPECT_THAT(*log, ElementsAre("Root Close"));
  EXPECT_EQ(capture.count("info: Dispatching standard action Close"), 1u);

  // The focused root is the whole chain: an editor binding cannot match.
  log->clear();
  send(StandardAction::Minimize);
  EXPECT_THAT(*log, IsEmpty());

  // With the IME open, the added identifier makes "Root && !IMEOpen" fail, so the Zoom binding
  // gives nothing. Once it is closed, the same action matches, and the log holds that single
  // entry.
  platform->set_ime_open(true);
  send(StandardAction::Zoom);
  EXPECT_THAT(*log, IsEmpty());
  platform->set_ime_open(false);
  send(StandardAction::Zoom);
  EXPECT_THAT(*log, ElementsAre("Root Copy"));
}

TEST_F(StandardActionTest, AChainNamingAMissingViewIsLoggedAndNotDispatched) {
  take_typed_actions<Root>();
  // The binding names no context, so a missing match can't be the reason why nothing is
  // dispatched.
  app.add_bindings({Binding::standard(StandardAction::Close, EditAction::Close)});
  // Removes the root from the store while the window's responder chain still names it; building
  // the contexts then fails.
  app.update([&](MutableAppContext& store) { store.take_view(window_id, root->id()); });
  base::LogCapture capture("vuvodo::core");
  send(StandardAction::Close);
  EXPECT_EQ(
      capture.count(fmt::format(
          "error: error dispatching standard action: View {} in responder chain does not exist",
          root->id())),
      1u);
}

class CustomActionTest : public ActionStoreTest {
 protected:
  // Calls the store directly with the fixture's chain, so a test can see the returned value or
  // error, which the App form only logs.
  base::Result<bool> dispatch(MenuCommand command) {
    return app.update([&](MutableAppContext& store) {
      return store.dispatch_custom_action(tag(command), window_id, chain);
    });
  }
};

TEST_F(CustomActionTest, UnhandledInnerMatchesFallBackToOuterOnes) {
  take_typed_actions<Root, Pane>();
  app.add_bindings({
      Binding::custom(tag(MenuCommand::SplitRight), EditAction::Close, "close", "Root"),
      Binding::custom(tag(MenuCommand::SplitRight), UnhandledAction::Nothing, "nothing", "Editor"),
      Binding::custom(tag(MenuCommand::NewTab), EditAction::Copy, "copy", "Editor"),
  });
  // The editor's context matches first, but no view takes UnhandledAction, so the walk continues
  // outward until the root's binding matches and Close is handled there.
  EXPECT_EQ(dispatch(MenuCommand::SplitRight), base::Result<bool>(true));
  // The editor's NewTab match goes to the chain cut at the editor, whose innermost capable
  // view is the pane.
  EXPECT_EQ(dispatch(MenuCommand::NewTab), base::Result<bool>(true));
  EXPECT_THAT(*log, ElementsAre("Root Close", "Pane Copy"));

  // The editor's NewTab binding would still match, yet one missing view in the chain fails the
  // call before any matching starts.
  app.update([&](MutableAppContext& store) { store.take_view(window_id, pane->id()); });
  base::Result<bool> missing = dispatch(MenuCommand::NewTab);
  // Has to stop the test on failure, since error() below may only be read when there is no value.
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().message(),
            fmt::format("View {} in responder chain does not exist", pane->id()));
}

TEST_F(CustomActionTest, TheAppFormUsesTheFocusedChainAndLogsTheCommand) {
  take_typed_actions<Root>();
  app.add_bindings({Binding::custom(tag(MenuCommand::NewTab), EditAction::Paste, "paste")});
  base::LogCapture capture("vuvodo::core");
  // This form takes the enum itself: its number selects the binding and its formatted name appears
  // in the log.
  app.dispatch_custom_action(MenuCommand::NewTab, window_id);
  EXPECT_THAT(*log, ElementsAre("Root Paste"));
  EXPECT_EQ(capture.count("info: Dispatching custom action NewTab"), 1u);

  app.update([&](MutableAppContext& store) { store.take_view(window_id, root->id()); });
  // The same missing view that dispatch_custom_action on the store returns as an error ends up
  // here as a log line.
  app.dispatch_custom_action(MenuCommand::NewTab, window_id);
  EXPECT_EQ(capture.count(fmt::format(
                "error: error dispatching custom action: View {} in responder chain does not exist",
                root->id())),
            1u);
}

TEST_F(ActionStoreTest, CustomActionDescriptionsComeFromTheFirstEntryInBindingOrder) {
  app.add_bindings({
      Binding::custom(tag(MenuCommand::SplitRight), EditAction::Copy, "split pane right", "Pane"),
      // A plain binding without a description.
      Binding{Trigger{Trigger::Custom{tag(MenuCommand::NewTab)}}, share_action(EditAction::Copy),
              std::nullopt, ContextPredicate(ContextPredicate::Constant{true})},
  });
  EXPECT_EQ(app.description_for_custom_action(tag(MenuCommand::SplitRight), "mac_menus"),
            "Split Pane Right");
  // A binding is found for NewTab, but without a description, which gives the same empty answer as
  // an unknown tag.
  EXPECT_EQ(app.description_for_custom_action(tag(MenuCommand::NewTab), "mac_menus"), std::nullopt);

  // A registered action whose own trigger is the tag, while the user's keystroke replaces it.
  RegisteredAction split = RegisteredAction::make(
      "pane:split_right",
      BindingDescription("Split Right Pane").with_custom_description("mac_menus", "Split Right"),
      EditAction::Paste);
  // The action starts out with the SplitRight tag as its own trigger; set_custom_trigger below
  // then puts cmd-d in its place. The lookup by tag must still find it.
  split.trigger = Trigger{Trigger::Custom{tag(MenuCommand::SplitRight)}};
  app.register_actions({std::move(split)});
  app.set_custom_trigger("pane:split_right", Trigger{Trigger::Keystrokes{{key("cmd-d")}}});
  // The answer was "Split Pane Right" before, so the registered action now comes ahead of the
  // plain binding. Its description has a special wording for "mac_menus"; "palette" has none and
  // gets the general text.
  EXPECT_EQ(app.description_for_custom_action(tag(MenuCommand::SplitRight), "mac_menus"),
            "Split Right");
  EXPECT_EQ(app.description_for_custom_action(tag(MenuCommand::SplitRight), "palette"),
            "Split Right Pane");
}

class GlobalShortcutTest : public ActionStoreTest {
 protected:
  void SetUp() override {
    ActionStoreTest::SetUp();
    // The handler logs its argument, so an entry proves both that a shortcut fired and which
    // registration it came from.
    app.add_global_action<std::string>(
        "root_view:toggle_quake_mode_window",
        [this](const std::string& argument, MutableAppContext&) { log->push_back(argument); });
  }
  void register_shortcut(std::string_view keystroke, std::string argument) {
    app.update([&](MutableAppContext& store) {
      store.register_global_shortcut(key(keystroke), "root_view:toggle_quake_mode_window",
                                     std::move(argument));
    });
  }
};

TEST_F(GlobalShortcutTest, MetaIsFoldedIntoAltEverywhere) {
  register_shortcut("ctrl-meta-q", "toggle");
  // The platform is given the folded key, so that is also the form in which it reports the
  // shortcut back.
  EXPECT_THAT(platform->global_shortcuts(), ElementsAre(key("ctrl-alt-q")));
  app.on_global_shortcut_triggered(key("ctrl-alt-q"));
  // No shortcut is registered for ctrl-q, so the log keeps its single entry.
  app.on_global_shortcut_triggered(key("ctrl-q"));
  EXPECT_THAT(*log, ElementsAre("toggle"));

  app.update(
      [&](MutableAppContext& store) { store.unregister_global_shortcut(key("ctrl-meta-q")); });
  EXPECT_THAT(platform->global_shortcuts(), IsEmpty());
  app.on_global_shortcut_triggered(key("ctrl-alt-q"));
  EXPECT_THAT(*log, ElementsAre("toggle"));
}

TEST_F(GlobalShortcutTest, ALaterRegistrationReplacesTheEarlierOne) {
  register_shortcut("cmd-`", "first");
  register_shortcut("cmd-`", "second");
  app.on_global_shortcut_triggered(key("cmd-`"));
  EXPECT_THAT(*log, ElementsAre("second"));
}

TEST_F(GlobalShortcutTest, WhatTheRunningShortcutDoesToItselfIsKept) {
  // Both handlers change the registration of the very key that is running them. The change has to
  // survive the end of the call, not be overwritten by the old entry being put back.
  app.add_global_action<int>("app:rebind", [](const int&, MutableAppContext& store) {
    store.register_global_shortcut(key("cmd-`"), "root_view:toggle_quake_mode_window",
                                   std::string("rebound"));
  });
  app.add_global_action<int>("app:unbind", [](const int&, MutableAppContext& store) {
    store.unregister_global_shortcut(key("cmd-u"));
  });
  app.update([](MutableAppContext& store) {
    store.register_global_shortcut(key("cmd-`"), "app:rebind", 0);
    store.register_global_shortcut(key("cmd-u"), "app:unbind", 0);
  });
  // The first press runs app:rebind, which logs nothing but replaces its own entry. The second
  // press runs the replacement, so "rebound" appears exactly once.
  app.on_global_shortcut_triggered(key("cmd-`"));
  app.on_global_shortcut_triggered(key("cmd-`"));
  EXPECT_THAT(*log, ElementsAre("rebound"));

  app.on_global_shortcut_triggered(key("cmd-u"));
  app.update([](MutableAppContext& store) {
    EXPECT_FALSE(store.global_shortcuts.contains(key("cmd-u")));
  });
  // The two entries for cmd-` match its two registrations, one from the set-up and one from the
  // rebind; cmd-u has left the platform's list too.
  EXPECT_THAT(platform->global_shortcuts(), ElementsAre(key("cmd-`"), key("cmd-`")));
}

// On a desktop without a global menu bar the standard items act on the windows themselves.
TEST_F(StandardActionTest, StandardItemsActOnTheWindows) {
  using platform::WindowCommand;
  take_typed_actions<Root>();
  app.add_bindings({Binding::standard(StandardAction::Close, EditAction::Close, "Root")});
  auto other = app.add_window<Root>(platform::WindowStyle::Normal,
                                    [&](ViewContext<Root>&) { return Root{make_log()}; });
  // Lists the commands expected from one action, for the window it is addressed to and for a
  // second one that should react only to Hide and BringAllToFront.
  struct Case {
    StandardAction action;
    std::vector<WindowCommand> this_window;
    std::vector<WindowCommand> other_window;
  };
  const Case cases[] = {
      {StandardAction::Minimize, {WindowCommand::Minimize}, {}},
      {StandardAction::Zoom, {WindowCommand::ToggleMaximized}, {}},
      {StandardAction::ToggleFullScreen, {WindowCommand::ToggleFullScreen}, {}},
      {StandardAction::Hide, {WindowCommand::Minimize}, {WindowCommand::Minimize}},
      {StandardAction::BringAllToFront, {WindowCommand::Raise}, {WindowCommand::Raise}},
      {StandardAction::HideOtherApps, {}, {}},
      {StandardAction::ShowAllApps, {}, {}},
      {StandardAction::Close, {}, {}},
  };
  // The headless windows keep their commands across cases, so the expected lists grow as well.
  // After Minimize and Zoom, the first window holds Minimize, ToggleMaximized and the second still
  // holds nothing.
  std::vector<WindowCommand> expected_here;
  std::vector<WindowCommand> expected_there;
  for (const Case& c : cases) {
    app.perform_standard_action(window_id, c.action);
    expected_here.insert(expected_here.end(), c.this_window.begin(), c.this_window.end());
    expected_there.insert(expected_there.end(), c.other_window.begin(), c.other_window.end());
    EXPECT_EQ(headless(*platform_window).commands(), expected_here)
        << standard_action_name(c.action);
    EXPECT_EQ(headless(*other.platform_window).commands(), expected_there)
        << standard_action_name(c.action);
  }
  // Close is the window's own command, for its chain to decide.
  EXPECT_THAT(*log, ElementsAre("Root Close"));
  EXPECT_FALSE(platform->terminated());
  // Quit stays out of the table because its effect shows on the platform, not in a window's
  // command list.
  app.perform_standard_action(window_id, StandardAction::Quit);
  EXPECT_TRUE(platform->terminated());
  headless(*other.platform_window).close();
}

}  // namespace
}  // namespace vuvodo::testing
