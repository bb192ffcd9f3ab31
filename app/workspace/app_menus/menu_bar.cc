/*
 * Builds the menu bar as plain data in one of two layouts, picked by the NewMacMenus flag. Each
 * layout fills its menus through MenuBuilder and pushes them in the order they are to appear.
 * Feature flags, the sign-out choice and the onboarding setting are read during the build, so a
 * row they control comes or goes only when the bar is built again. Most rows of the current layout
 * are updateable, while the compact one gives its edit rows fixed titles and keys.
 */
#include "app/workspace/app_menus/menu_bar.h"

#include <initializer_list>
#include <utility>

#include "app/config/flag_menu_item.h"
#include "app/config/flag_states.h"
#include "app/workspace/app_menus/new_elements_items.h"
#include "app/workspace/app_menus/sign_out_item.h"
#include "app/workspace/app_menus/tab_selection_items.h"
#include "app/workspace/app_menus/updateable_custom_item.h"
#include "app/workspace/app_menus/web_page_items.h"

namespace vorn::app_menus {
namespace {

using features::FeatureFlag;
using keyboard::CustomAction;
using vuvodo::Keystroke;
using vuvodo::StandardAction;
using vuvodo::platform::Menu;
using vuvodo::platform::MenuBar;
using vuvodo::platform::MenuItem;
using vuvodo::platform::Separator;

bool on(FeatureFlag flag) { return features::is_enabled(flag); }

MenuItem separator() { return {Separator{}}; }
MenuItem standard(StandardAction action) { return {action}; }

// Builds one menu item by item, so flag-gated groups read as they are listed.
class MenuBuilder {
 public:
  // Keeps a reference to the app, so a builder must not outlive it; those here are locals or
  // temporaries.
  MenuBuilder(const vuvodo::App& app, std::string name) : app_(app), menu_{std::move(name), {}} {}

  MenuBuilder& custom(std::initializer_list<CustomAction> actions) {
    for (CustomAction action : actions) {
      menu_.items.push_back(updateable_custom_item(action, app_));
    }
    return *this;
  }
  // Items whose actions open views, disabled while the host lacks the view.
  MenuBuilder& views(std::initializer_list<CustomAction> actions,
                     const std::shared_ptr<MenuHost>& host, bool fixed = false) {
    for (CustomAction action : actions) {
      menu_.items.push_back(view_opening_item(action, app_, host, fixed));
    }
    return *this;
  }
  // The base of the chain: each call appends to the end and returns the builder, so the order of
  // calls is the order of rows.
  MenuBuilder& add(MenuItem item) {
    menu_.items.push_back(std::move(item));
    return *this;
  }
  // Takes the list by value so its items can be moved out. An empty list adds no row.
  MenuBuilder& add(std::vector<MenuItem> items) {
    for (MenuItem& item : items) {
      menu_.items.push_back(std::move(item));
    }
    return *this;
  }
  // The qualified name reaches the free function; a bare separator() would find this member and
  // call itself.
  MenuBuilder& separator() { return add(app_menus::separator()); }
  MenuBuilder& standard(std::initializer_list<StandardAction> actions) {
    for (StandardAction action : actions) {
      add(app_menus::standard(action));
    }
    return *this;
  }
  // Moves the menu out, so this must be the last call on a builder.
  Menu build() { return std::move(menu_); }

 private:
  const vuvodo::App& app_;
  Menu menu_;
};

// The runtime switches a debugging user can flip; only recording mode is offered.
std::vector<MenuItem> runtime_flag_items() {
  std::vector<MenuItem> items;
  items.push_back(features::flag_menu_item(FeatureFlag::RecordingMode));
  return items;
}

// A compact edit item: fixed title and key, dispatches its action, never updated.
MenuItem fixed(const vuvodo::App& app, std::string title, std::optional<std::string_view> key,
               CustomAction action) {
  std::optional<Keystroke> keystroke;
  if (key) {
    // The parse result is used without a check, so a key must be a valid keystroke. Callers here
    // pass literals such as "cmd-shift-z", or nullopt for a row with no key.
    keystroke = *Keystroke::parse(*key);
  }
  return fixed_custom_item(std::move(title), std::move(keystroke), action, app);
}

// Turns the filled-in list into a return value, so that both layouts can pass it straight to
// add().
std::vector<MenuItem> new_elements(const vuvodo::App& app, const MenuBarSources& sources) {
  std::vector<MenuItem> items;
  make_new_elements_menu_items(items, app, sources.host, sources.launch_configs);
  return items;
}

// Either is enough: the flag, or onboarding features enabled in the settings as they stand during
// the build.
bool shows_welcome_block(const MenuBarSources& sources) {
  return on(FeatureFlag::WelcomeBlock) ||
         sources.settings.receiver.read()->onboarding_features_enabled;
}

MenuBar current_layout(const vuvodo::App& app, const MenuBarSources& sources) {
  MenuBar bar;
  bar.push_back(make_app_menu(app, sources));

  MenuBuilder file(app, "File");
  file.add(new_elements(app, sources));
  // The separator belongs to the optional group. With the flag off, File is the new elements, one
  // separator and Close, with no two separators in a row.
  if (on(FeatureFlag::LaunchConfigs)) {
    file.separator().custom({CustomAction::SaveCurrentConfig});
  }
  bar.push_back(file.separator().standard({StandardAction::Close}).build());

  MenuBuilder edit(app, "Edit");
  edit.custom({CustomAction::Undo, CustomAction::Redo})
      .separator()
      .custom({CustomAction::Cut, CustomAction::Copy, CustomAction::Paste, CustomAction::SelectAll,
               CustomAction::ClearEditor})
      .separator()
      .custom({CustomAction::AddNextOccurrence, CustomAction::AddCursorAbove,
               CustomAction::AddCursorBelow})
      .separator()
      .custom({CustomAction::Find, CustomAction::FocusInput})
      .separator()
      .add(prompt_toggle_item(app, sources.settings))
      .add(copy_on_select_item(app, sources.settings));
  bar.push_back(edit.build());

  MenuBuilder view(app, "View");
  // The palettes form one group. The two flagged ones add no separator of their own, so with both
  // flags off the command palette stands alone above the next separator.
  view.views({CustomAction::CommandPalette}, sources.host);
  if (on(FeatureFlag::NavigationPalette)) {
    view.views({CustomAction::NavigationPalette}, sources.host);
  }
  if (on(FeatureFlag::LaunchConfigs)) {
    view.views({CustomAction::LaunchConfigPalette}, sources.host);
  }
  // The history rows need no flag, so this group is not empty even when the two panels below are
  // off.
  view.separator().custom({CustomAction::History, CustomAction::HistorySearch});
  // A panel whose feature is off has no binding: its row would only be a greyed placeholder.
  if (on(FeatureFlag::Workflows)) view.custom({CustomAction::Workflows});
  if (on(FeatureFlag::OpenAI)) view.custom({CustomAction::AISearch});
  view.separator()
      .add(compact_mode_item(app, sources.settings))
      .separator()
      .custom({CustomAction::IncreaseFontSize, CustomAction::DecreaseFontSize,
               CustomAction::ResetFontSize});
  bar.push_back(view.build());

  MenuBuilder tab(app, "Tab");
  tab.custom({CustomAction::RenameTab})
      .separator()
      .custom({CustomAction::SplitPaneRight, CustomAction::SplitPaneLeft,
               CustomAction::SplitPaneDown, CustomAction::SplitPaneUp})
      .separator()
      .custom({CustomAction::MoveTabLeft, CustomAction::MoveTabRight})
      .separator()
      .custom({CustomAction::CycleNextSession, CustomAction::CyclePrevSession})
      .separator()
      .custom({CustomAction::ActivateNextPane, CustomAction::ActivatePreviousPane})
      .separator()
      .custom({CustomAction::ToggleMaximizePane})
      .separator()
      .custom({CustomAction::CloseTab, CustomAction::CloseOtherTabs, CustomAction::CloseTabsRight});
  bar.push_back(tab.build());

  MenuBuilder blocks(app, "Blocks");
  blocks.custom({CustomAction::ClearBlocks})
      .separator()
      .custom({CustomAction::SelectBlockAbove, CustomAction::SelectBlockBelow,
               CustomAction::SelectAllBlocks})
      .separator()
      .custom({CustomAction::CreateBlockPermalink})
      // Its title and key stay as built.
      .views({CustomAction::ViewSharedBlocks}, sources.host, true);
  // No separator here: the bookmark row sits between the shared blocks and the find row, and the
  // group stays whole without it.
  if (on(FeatureFlag::Bookmark)) {
    blocks.custom({CustomAction::ToggleBookmarkBlock});
  }
  blocks.custom({CustomAction::FindWithinBlock})
      .separator()
      .custom(
          {CustomAction::CopyBlock, CustomAction::CopyBlockCommand, CustomAction::CopyBlockOutput});
  bar.push_back(blocks.build());

  MenuBuilder window(app, "Window");
  window
      .standard({StandardAction::Minimize, StandardAction::Zoom, StandardAction::ToggleFullScreen})
      .separator()
      .standard({StandardAction::BringAllToFront});
  bar.push_back(window.build());

  MenuBuilder help(app, "Help");
  help.add(feedback_menu_item(sources.host))
      .add(link_menu_item("Vorn Documentation...", kDocumentationUrl, sources.host))
      .add(link_menu_item("GitHub Issues...", kIssueTrackerUrl, sources.host))
      .add(link_menu_item("Vorn Discord...", kCommunityChatUrl, sources.host));
  bar.push_back(help.build());
  return bar;
}

// Makes its own first menu instead of calling make_app_menu, so the debug rows stand directly in
// that menu rather than in a submenu. Tab selection goes under File, and there are no View, Tab or
// Blocks menus.
MenuBar compact_layout(const vuvodo::App& app, const MenuBarSources& sources) {
  MenuBar bar;

  MenuBuilder vorn(app, "vorn");
  // Needs no separator, because the compact mode row always follows it.
  if (sources.show_sign_out) {
    vorn.add(sign_out_item("Sign out", app, sources.host));
  }
  vorn.add(compact_mode_item(app, sources.settings));
  // Each optional group brings the separator before it, so a group that is off leaves no gap. The
  // separator after them is unconditional, as the compact mode row is always above it.
  if (on(FeatureFlag::DebugMode)) {
    vorn.separator().add(debug_mode_item(app, sources.settings));
  }
  if (on(FeatureFlag::RuntimeFeatureFlags)) {
    vorn.separator().add(runtime_flag_items());
  }
  vorn.separator()
      // Other applications are the desktop's to hide and show: no rows, and their keys stay free.
      .standard({StandardAction::Hide})
      .separator()
      .standard({StandardAction::Quit});
  bar.push_back(vorn.build());

  MenuBuilder file(app, "File");
  file.add(new_elements(app, sources));
  if (on(FeatureFlag::LaunchConfigs)) {
    file.separator().add(
        fixed(app, "Save New Launch Configuration", std::nullopt, CustomAction::SaveCurrentConfig));
  }
  file.separator()
      .add(make_selection_menu_items(app, sources.host))
      .separator()
      .standard({StandardAction::Close});
  bar.push_back(file.build());

  MenuBuilder edit(app, "Edit");
  // These keys are written out here, so they show the same shortcut whatever the current key
  // bindings are.
  edit.add(fixed(app, "Undo", "cmd-z", CustomAction::Undo))
      .add(fixed(app, "Redo", "cmd-shift-z", CustomAction::Redo))
      .separator()
      .add(fixed(app, "Cut", "cmd-x", CustomAction::Cut))
      .add(fixed(app, "Copy", "cmd-c", CustomAction::Copy))
      .add(fixed(app, "Paste", "cmd-v", CustomAction::Paste))
      .add(fixed(app, "Select All", "cmd-a", CustomAction::SelectAll))
      .add(fixed(app, "Clear Blocks", std::nullopt, CustomAction::ClearBlocks))
      .add(fixed(app, "Add Next Occurrence", std::nullopt, CustomAction::AddNextOccurrence))
      .separator()
      .add(fixed(app, "Find", "cmd-f", CustomAction::Find))
      .add(fixed(app, "Focus Input", "cmd-l", CustomAction::FocusInput));
  bar.push_back(edit.build());

  // The temporary builder lives until the end of the full statement, so build() can still move the
  // menu out of it.
  bar.push_back(MenuBuilder(app, "Send Feedback").add(feedback_menu_item(sources.host)).build());

  MenuBuilder window(app, "Window");
  window
      .standard({StandardAction::Zoom, StandardAction::Minimize, StandardAction::ToggleFullScreen})
      .separator()
      .standard({StandardAction::BringAllToFront});
  bar.push_back(window.build());

  bar.push_back(MenuBuilder(app, "Help")
                    .add(link_menu_item("View user docs", kDocumentationUrl, sources.host))
                    .build());
  return bar;
}

}  // namespace

// The first menu of the current layout. Flagged rows either join the group above them, as the
// changelog does, or bring their own separator, as the welcome block does.
Menu make_app_menu(const vuvodo::App& app, const MenuBarSources& sources) {
  MenuBuilder menu(app, "Vorn");
  menu.views({CustomAction::ShowAboutVorn}, sources.host)
      .separator()
      .views({CustomAction::ShowPreferences, CustomAction::ShowKeybindings,
              CustomAction::ShowAppearance},
             sources.host)
      .separator()
      .custom({CustomAction::ReferAFriend});
  if (on(FeatureFlag::Changelog)) {
    menu.custom({CustomAction::ViewChangelog});
  }
  menu.separator().add(link_menu_item("Privacy Policy...", kPrivacyPolicyUrl, sources.host));

  // Collected first, so that the submenu is added only when it has a row. With both flags off and
  // sign-out shown, it holds "Sign Out" alone; with all three off there is no Debug entry.
  std::vector<MenuItem> debug;
  if (on(FeatureFlag::DebugMode)) {
    debug.push_back(debug_mode_item(app, sources.settings));
  }
  if (sources.show_sign_out) {
    debug.push_back(sign_out_item("Sign Out", app, sources.host));
  }
  if (on(FeatureFlag::RuntimeFeatureFlags)) {
    for (MenuItem& item : runtime_flag_items()) {
      debug.push_back(std::move(item));
    }
  }
  if (!debug.empty()) {
    // The parent row only opens its submenu, so its action and its updater do nothing and it has
    // no key.
    auto submenu = vuvodo::platform::CustomMenuItem::create(
        "Debug", [] {}, [](vuvodo::platform::MenuItemProperties&) {}, std::nullopt);
    // Must be filled before the item is moved into the menu below.
    submenu.submenu = std::move(debug);
    // Added without a separator, so Debug shares a group with the privacy policy row.
    menu.add(MenuItem{std::move(submenu)});
  }
  if (shows_welcome_block(sources)) {
    menu.separator().add(
        fixed(app, "Trigger Welcome Block", std::nullopt, CustomAction::TriggerWelcomeBlock));
  }
  menu.separator()
      // Other applications are the desktop's to hide and show: no rows, and their keys stay free.
      .standard({StandardAction::Hide})
      .separator()
      .standard({StandardAction::Quit});
  return menu.build();
}

// The flag is read on each call, so a later call can return the other layout.
MenuBar menu_bar(const vuvodo::App& app, const MenuBarSources& sources) {
  return on(FeatureFlag::NewMacMenus) ? current_layout(app, sources) : compact_layout(app, sources);
}

}  // namespace vorn::app_menus
