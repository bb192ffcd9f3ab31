/*
 * Exercises the menu items after they are built: their updaters, their callbacks and their keys.
 * `main_menu` makes native menus that a test reads through `item_of` and triggers directly, while
 * `install` hands the bar to the application so that `press` can reach it by key. Effects are read
 * back from the shared `log`, from what the test host recorded, from the settings or from the
 * platform. Updaters run when `item_of` is called, so a test has to fetch an item again after
 * changing something it depends on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <span>

#include "app/config/channel_state.h"
#include "app/settings/keyboard/custom_action.h"
#include "app/settings/keyboard/custom_keybindings.h"
#include "app/settings/settings_actions.h"
#include "app/settings/test_user_defaults.h"
#include "app/workspace/app_menus/menu_test_support.h"
#include "app/workspace/app_menus/new_elements_items.h"
#include "app/workspace/app_menus/sign_out_item.h"
#include "app/workspace/app_menus/updateable_custom_item.h"
#include "app/workspace/app_menus/web_page_items.h"
#include "base/test_log_capture.h"
#include "base/test_temp_dir.h"

namespace vorn::app_menus::testing {
namespace {

using features::FeatureFlag;
using keyboard::CustomAction;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using vuvodo::platform::MainMenu;
using vuvodo::platform::PopupMenuItem;

// The native item of the titled entry of a menu, after the menu was brought up to date.
PopupMenuItem& item_of(MainMenu& main_menu, std::string_view menu, std::string_view title) {
  // The update comes before the titles are compared, because an updater may rename an item: the
  // caller asks for the title the user would see on opening the menu. The reference points into
  // `main_menu`, which has to outlive it.
  for (auto& popup : main_menu.menus) {
    if (popup.title != menu) continue;
    vuvodo::platform::menu_needs_update(popup);
    for (auto& item : popup.items) {
      if (item.title == title) return item;
    }
  }
  // Fails the test without stopping it, so a reference must still be returned; the static item
  // serves for that and is shared by all failed lookups.
  ADD_FAILURE() << "no item " << title << " in " << menu;
  static PopupMenuItem none;
  return none;
}

// Building and installing are kept apart here: menus made by `main_menu` are inspected without
// being the application's own bar, and `install` is for tests that press keys.
class MenuItemsTest : public MenuTest {
 protected:
  // Menus of their own, not installed; their items still show the keys of triggers the
  // installed (empty) menu bar names.
  MainMenu main_menu(std::vector<FeatureFlag> flags) {
    // In scope until the native menus are made, since the layout and the optional rows are decided
    // by the flags at that moment.
    FlagsForTest set(std::move(flags));
    app.set_menu_bar({}, keyboard::trigger_to_keystroke);
    return vuvodo::platform::make_main_menu(menu_bar(app, sources()));
  }
  // The counterpart of `main_menu` for key presses: nothing is returned, as the tests reach these
  // items through `press`.
  void install(std::vector<FeatureFlag> flags) {
    FlagsForTest set(std::move(flags));
    app.set_menu_bar(menu_bar(app, sources()), keyboard::trigger_to_keystroke);
  }
};

// One set of menus is used throughout: the new key has to arrive through the item's updater, not
// through a rebuild.
TEST_F(MenuItemsTest, RebindingMovesTheKeyEquivalentTheNextTimeTheMenuOpens) {
  register_menu_bindings();
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});
  const std::string split_right = vuvodo::title_case("Split pane right");
  EXPECT_EQ(item_of(menus, "Tab", split_right).key_equivalent, Keystroke::parse("cmd-d").value());

  // As the user's key-bindings file rebinds it at launch.
  base::TempDir config;
  // The file lives in a temporary directory. Writing and then loading it takes the same path from
  // disk to bindings as a real file, and the binding's name, "pane_group:add_right", ties the
  // entry to the split-right item.
  keyboard::KeybindingsFile file(config.path());
  const Keystroke rebound = *Keystroke::parse("alt-r");
  file.write("pane_group:add_right", std::span(&rebound, 1));
  file.load_into(app);
  // This second lookup runs the updater again, which replaces cmd-d by alt-r. The item must also
  // stay enabled, as the rebound action still has an active binding.
  PopupMenuItem& item = item_of(menus, "Tab", split_right);
  EXPECT_EQ(item.key_equivalent, Keystroke::parse("alt-r").value());
  EXPECT_TRUE(item.enabled);
}

TEST_F(MenuItemsTest, AnActionWithoutAnActiveBindingIsGreyed) {
  // Only views named "Pane" have the bindings; the focused chain has none.
  register_menu_bindings("Pane");
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});
  // The binding exists and gives the item its title, but it is not active for the focused views.
  // Title and enabled state are thus decided separately.
  EXPECT_FALSE(item_of(menus, "Tab", vuvodo::title_case("Toggle Maximize Active Pane")).enabled);
  // View Shared Blocks has no updater and stays enabled.
  EXPECT_TRUE(item_of(menus, "Blocks", "View Shared Blocks...").enabled);
}

// A bar with a single item is enough here, which keeps the test free of flags and of the other
// menus' bindings.
TEST_F(MenuItemsTest, TheTitleFollowsTheBindingOnceOneIsDescribed) {
  vuvodo::platform::MenuBar bar;
  bar.push_back({"Tab", {}});
  bar.back().items.push_back(updateable_custom_item(CustomAction::RenameTab, app));
  MainMenu menus = vuvodo::platform::make_main_menu(std::move(bar));
  // No binding describes the action yet, so the placeholder title is what the item must be looked
  // up by, and it is greyed.
  PopupMenuItem& before = item_of(menus, "Tab", "<NO DESCRIPTION>");
  EXPECT_FALSE(before.enabled);

  // The context "Shell" is in the focused chain, so the binding is active and enables the item.
  // The lower-case description shows that the updater applies title case, which leaves "the"
  // small.
  app.add_bindings({vuvodo::Binding::custom(static_cast<uint64_t>(CustomAction::RenameTab),
                                            MenuAction{CustomAction::RenameTab},
                                            "rename the current tab", "Shell")});
  PopupMenuItem& after = item_of(menus, "Tab", "Rename the Current Tab");
  EXPECT_TRUE(after.enabled);
}

// Empty flags select the compact layout, whose File menu has the tab selection items. The count is
// asked of the host at each update, so changing it between lookups is enough: 1 tab greys both
// items, 2 enable both.
TEST_F(MenuItemsTest, TabSelectionNeedsTwoTabs) {
  register_menu_bindings();
  MainMenu menus = main_menu({});
  host->tab_count = 1;
  EXPECT_FALSE(item_of(menus, "File", "Select Next Tab").enabled);
  EXPECT_FALSE(item_of(menus, "File", "Select Previous Tab").enabled);
  host->tab_count = 2;
  EXPECT_TRUE(item_of(menus, "File", "Select Next Tab").enabled);
  EXPECT_TRUE(item_of(menus, "File", "Select Previous Tab").enabled);
}

TEST_F(MenuItemsTest, SettingTogglesShowAndFlipTheirSetting) {
  auto store = std::make_shared<settings::TestUserDefaults>();
  // The toggles change their setting through these actions, so they have to be registered before
  // an item is triggered.
  settings::register_settings_actions(app, store, [] { return std::uint64_t{1}; });
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});

  // HonorPS1 starts off: Vorn's own prompt is in use.
  PopupMenuItem& prompt = item_of(menus, "Edit", "Use Vorn's Prompt");
  // The check mark is the inverse of the setting: `honor_ps1` false shows a check, and triggering
  // the item turns it true and clears the mark. The other two toggles show their setting directly,
  // one starting checked and the other not.
  EXPECT_TRUE(prompt.checked);
  vuvodo::platform::trigger_menu_item(prompt.data);
  EXPECT_TRUE(settings.receiver.read()->honor_ps1);
  EXPECT_FALSE(item_of(menus, "Edit", "Use Vorn's Prompt").checked);

  EXPECT_TRUE(item_of(menus, "Edit", "Copy on Select").checked);
  vuvodo::platform::trigger_menu_item(item_of(menus, "Edit", "Copy on Select").data);
  EXPECT_FALSE(item_of(menus, "Edit", "Copy on Select").checked);

  EXPECT_FALSE(item_of(menus, "View", "Compact Mode").checked);
  vuvodo::platform::trigger_menu_item(item_of(menus, "View", "Compact Mode").data);
  EXPECT_TRUE(item_of(menus, "View", "Compact Mode").checked);
}

// Needs both the bindings and an installed bar: a key press finds the item, and the item's action
// is then delivered to the focused view, which writes its name to the log.
TEST_F(MenuItemsTest, TheRouterDeliversKeyEquivalentsAndLetsOtherKeysThrough) {
  register_menu_bindings();
  install({FeatureFlag::NewMacMenus});
  struct Case {
    std::string keystroke;
    std::vector<std::string> delivered;
  };
  const Case cases[] = {
      {"cmd-t", {"NewTab"}},  // no binding for NewTab: the item fires but nothing takes it
      {"cmd-d", {"SplitPaneRight"}},
      {"cmd-]", {"ActivateNextPane"}},
      {"cmd-[", {"ActivatePreviousPane"}},
      {"shift-cmd-+", {"IncreaseFontSize"}},
      {"shift-cmd-_", {"DecreaseFontSize"}},
  };
  // NewTab is bound by the workspace; here the window's view takes it.
  app.add_bindings({vuvodo::Binding::custom(static_cast<uint64_t>(CustomAction::NewTab),
                                            MenuAction{CustomAction::NewTab}, "new tab", "Shell")});
  // The log is emptied for each case because its whole content is compared, which also catches an
  // action delivered twice.
  for (const Case& c : cases) {
    log->clear();
    EXPECT_TRUE(press(c.keystroke)) << c.keystroke;
    EXPECT_EQ(*log, c.delivered) << c.keystroke;
  }
  log->clear();
  // Keys that belong to no menu item must be reported as not taken, so that typing is not
  // swallowed by the menus.
  EXPECT_FALSE(press("x"));
  EXPECT_FALSE(press("cmd-shift-y"));
  EXPECT_THAT(*log, IsEmpty());

  // A rebinding moves the key: the old one falls through, the new one fires.
  app.set_custom_trigger(
      "pane_group:add_right",
      vuvodo::Trigger{vuvodo::Trigger::Keystrokes{{*Keystroke::parse("alt-r")}}});
  // The bar was not installed again after the trigger changed, so the router has to work with the
  // item's present key. The log was last cleared before the unmatched presses, so its one entry
  // comes from alt-r.
  EXPECT_FALSE(press("cmd-d"));
  EXPECT_TRUE(press("alt-r"));
  EXPECT_THAT(*log, ElementsAre("SplitPaneRight"));
}

// No menu bindings are registered here: the standard items work without them. Minimize goes to the
// window as a command, whereas quitting is seen on the platform and therefore comes last.
TEST_F(MenuItemsTest, StandardKeyEquivalentsReachTheWindow) {
  install({FeatureFlag::NewMacMenus});
  EXPECT_TRUE(press("cmd-m"));
  EXPECT_THAT(headless(*platform_window).commands(),
              ElementsAre(vuvodo::platform::WindowCommand::Minimize));
  EXPECT_TRUE(press("cmd-q"));
  EXPECT_TRUE(platform->terminated());
}

// The fixed items that reach the rest of the application by name.
class FixedItemsTest : public MenuItemsTest {
 protected:
  // Puts recorders in place of the real actions. The test host's arguments are strings, so an
  // entry reads as the action's name followed by its argument, for example "root_view:open_new
  // handles".
  void SetUp() override {
    MenuItemsTest::SetUp();
    for (std::string name :
         {"root_view:open_new", "root_view:open_launch_config", "workspace:save_app"}) {
      // `name` is captured by value, as the loop variable is gone by the time an item fires.
      app.add_global_action<std::string>(
          name, [this, name](const std::string& argument, vuvodo::MutableAppContext&) {
            log->push_back(name + " " + argument);
          });
    }
    // Signing out is an action of the view rather than a global one, so it is registered for
    // `Shell` and carries no argument.
    app.add_action<Shell, std::monostate>(
        "root_view:sign_out", [this](Shell&, const std::monostate&, vuvodo::ViewContext<Shell>&) {
          log->push_back("sign out");
          return true;
        });
  }
  // Goes through `item_of`, so the updater runs before the callback, as it does when a user opens
  // the menu and picks a row.
  void choose(MainMenu& menus, std::string_view menu, std::string_view title) {
    vuvodo::platform::trigger_menu_item(item_of(menus, menu, title).data);
  }
};

TEST_F(FixedItemsTest, NewWindowOpensThenSavesWhenThereIsAWriter) {
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});
  choose(menus, "File", "New Window");
  // The order matters: the save has to follow the opening so that it takes in the new window.
  EXPECT_THAT(*log, ElementsAre("root_view:open_new handles", "workspace:save_app writer"));

  log->clear();
  // The writer is asked for when the item is chosen, so the same menus now skip the save while the
  // window still opens.
  host->has_writer = false;
  choose(menus, "File", "New Window");
  EXPECT_THAT(*log, ElementsAre("root_view:open_new handles"));
}

// cmd-n is pressed as Ctrl+Shift+N; the router must find the item by those keys.
TEST_F(FixedItemsTest, TheNewWindowKeysOpenAWindow) {
  // No bindings are registered, so the key must come from the fixed item itself.
  install({FeatureFlag::NewMacMenus});
  EXPECT_TRUE(press("cmd-n"));
  EXPECT_THAT(*log, ElementsAre("root_view:open_new handles", "workspace:save_app writer"));
}

TEST_F(FixedItemsTest, LaunchConfigurationItems) {
  launch_configs = {{"Dev box", {}}, {"Logs", {}}};
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus, FeatureFlag::LaunchConfigs});
  PopupMenuItem& submenu = item_of(menus, "File", "Launch Configurations");
  ASSERT_TRUE(submenu.submenu);
  ASSERT_EQ(submenu.submenu->items.size(), 2u);
  // Choosing the second entry shows that an item passes its own configuration and not the first or
  // last of the list. A save follows, as it does for a new window.
  vuvodo::platform::trigger_menu_item(submenu.submenu->items[1].data);
  EXPECT_THAT(*log, ElementsAre("root_view:open_launch_config Logs", "workspace:save_app writer"));

  // Without the flag the configurations are not offered.
  MainMenu without = main_menu({FeatureFlag::NewMacMenus});
  // `launch_configs` still holds both entries, so the missing flag alone accounts for the absence.
  // Menu 1 is File.
  for (const auto& item : without.menus[1].items) EXPECT_NE(item.title, "Launch Configurations");
}

TEST_F(FixedItemsTest, SignOutSignsEveryWindowOutOnlyOnceTheStoredUserIsGone) {
  // Set before the menus are made, since the sign-out item is added or left out at that point.
  show_sign_out = true;
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});
  PopupMenuItem& debug = item_of(menus, "Vorn", "Debug");
  ASSERT_TRUE(debug.submenu);
  // `item_of` looks at a menu's direct rows and does not enter submenus, so the item is searched
  // for by hand.
  auto sign_out = [&] {
    for (auto& item : debug.submenu->items) {
      if (item.title == "Sign Out") vuvodo::platform::trigger_menu_item(item.data);
    }
  };

  // When the removal fails, no view may be signed out: the stored user would still be there. The
  // toast stays general and the cause goes to the log, whose capture must start before the item is
  // chosen.
  host->removal_error = "no secret service";
  base::LogCapture errors("vorn::app_menus");
  sign_out();
  EXPECT_THAT(*log, IsEmpty());
  EXPECT_THAT(host->toasts, ElementsAre("Could not sign out"));
  EXPECT_THAT(errors.text(),
              HasSubstr("error: Could not remove the stored user: no secret service"));

  host->removal_error.reset();
  sign_out();
  EXPECT_THAT(*log, ElementsAre("sign out"));
  // Two, because the failed attempt counts as well.
  EXPECT_EQ(host->removals, 2);

  // A store slow to answer keeps every window signed in until the user is gone.
  log->clear();
  // The host now keeps the completion callback instead of calling it. The log must stay empty
  // until the held removal is answered with success, which proves that signing out waits for the
  // outcome and not just for the request.
  host->hold_removal = true;
  sign_out();
  EXPECT_THAT(*log, IsEmpty());
  host->answer_held_removal({});
  EXPECT_THAT(*log, ElementsAre("sign out"));
}

TEST_F(FixedItemsTest, WebPagesAndTheFeedbackForm) {
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});
  choose(menus, "Help", "Vorn Documentation...");
  choose(menus, "Vorn", "Privacy Policy...");
  choose(menus, "Help", "Open Feedback Form");
  // The build's own version, whose characters need no escape.
  const std::string version(channel::ChannelState::release_tag());
  EXPECT_NE(version, "v0.2022.09.07.14.56.stable_00");
  // Set after the first opening of the form, so the first address has no e-mail parameter and the
  // second has one. Its "+" must become %2B, since a bare "+" in a query is commonly read as a
  // space, and "@" becomes %40.
  host->email = "a+b@example.com";
  choose(menus, "Help", "Open Feedback Form");
  EXPECT_THAT(host->opened,
              ElementsAre(std::string(kDocumentationUrl), std::string(kPrivacyPolicyUrl),
                          std::string(kFeedbackFormUrl) + "?vorn_version=" + version,
                          std::string(kFeedbackFormUrl) + "?vorn_version=" + version +
                              "&email=a%2Bb%40example.com"));

  // A failure is logged, without the address.
  host->open_error = "cannot run xdg-open: No such file or directory";
  // The capture starts just before the failing choice, so the count of 1 belongs to that choice.
  base::LogCapture info("vorn::app_menus");
  choose(menus, "Help", "Open Feedback Form");
  EXPECT_EQ(info.count("info: Failed to open webpage with error cannot run xdg-open: No such "
                       "file or directory"),
            1u);
  // The e-mail address is still set on the host, so it was part of the page address that failed to
  // open; without that this check would prove nothing.
  EXPECT_THAT(info.text(), ::testing::Not(HasSubstr("example.com")));
}

// No browser to open the page: whether the desktop's opener fails at once or once it has run,
// the user gets the toast of a link that does not open.
TEST_F(FixedItemsTest, AWebPageThatDoesNotOpenShowsTheToastOfAFailedLink) {
  MainMenu menus = main_menu({FeatureFlag::NewMacMenus});
  const std::pair<const char*, const char*> items[] = {
      {"Help", "Open Feedback Form"}, {"Help", "Vorn Documentation..."},
      {"Help", "GitHub Issues..."},   {"Help", "Vorn Discord..."},
      {"Vorn", "Privacy Policy..."},
  };
  for (const auto& [menu, item] : items) {
    SCOPED_TRACE(item);
    // The host is shared by all rounds, so the toasts and the error of the previous item are
    // cleared first; otherwise the opening below would fail at once.
    host->toasts.clear();
    host->open_error.reset();
    choose(menus, menu, item);
    EXPECT_THAT(host->toasts, IsEmpty());
    // Reports the failure of the page opened just above, after `open_url` had returned success.
    // The error set next makes the second choice fail immediately, so the late toast comes first
    // in the list.
    host->fail_late("xdg-open found nothing to open it with");
    host->open_error = "cannot run xdg-open";
    choose(menus, menu, item);
    EXPECT_THAT(host->toasts,
                ElementsAre("Could not open the link: xdg-open found nothing to open it with",
                            "Could not open the link: cannot run xdg-open"));
  }
}

}  // namespace
}  // namespace vorn::app_menus::testing
